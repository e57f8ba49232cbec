#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton_mono_dont_destroy.h"
#include "data/item.h"
#include "data/user_resource.h"

/// The way to the player's `Inventory`: one holder for each kind, bound to the lists of the player record.
///
/// Adding and subtracting never fail; an error inside them is logged, and nothing is saved after it. The
/// forms that take a `source` also report to analytics.
class ResourcesUtil final : public SingletonMonoDontDestroy<ResourcesUtil> {
public:
    /// Binds the holders to the record that `GameManager` has loaded.
    void InitResources();

    /// Throws when the kind already has a holder.
    template <class Holder>
    Holder& CreateResource(TypeResources type) {
        return static_cast<Holder&>(Register(type, std::make_unique<Holder>()));
    }

    template <class Holder>
    Holder& CreateOrGetResource(TypeResources type) {
        auto* holder = GetResource<Holder>(type);
        return holder != nullptr ? *holder : CreateResource<Holder>(type);
    }

    /// The holder of the kind, or null.
    UserResource* GetResource(TypeResources type) const;

    /// The holder of the kind when it is a `Holder`, or null.
    template <class Holder>
    Holder* GetResource(TypeResources type) const {
        return dynamic_cast<Holder*>(GetResource(type));
    }

    bool ContainStat(TypeResources type) const { return _resourceDict.contains(type); }

    void AddResource(TypeResources type, int id, std::int64_t value, bool isSave) const;
    void AddResource(TypeResources type, int id, std::int64_t value, const std::string& source, bool isBuy,
                     bool isSave) const;
    void AddResource(const Item& item, const std::string& source, bool isBuy, bool isSave) const;
    void AddResource(const std::vector<Item>& items, const std::string& source, bool isBuy,
                     bool isSave) const;

    /// Adds only when the kind's holder is a `Holder`.
    template <class Holder>
    void AddResource(TypeResources type, int id, std::int64_t value) const {
        if (GetResource<Holder>(type) != nullptr) {
            AddResource(type, id, value, false);
        }
    }

    void SubResource(TypeResources type, int id, std::int64_t value, bool isSave) const;
    void SubResource(TypeResources type, int idItemOrIdInventory, std::int64_t value,
                     const std::string& source, const std::string& sourceId, bool isSave) const;
    void SubResource(const Item& item, const std::string& source, const std::string& sourceId,
                     bool isSave) const;

    /// Whether the player holds at least `value`: always for the kind `None`, never for a kind without a
    /// holder.
    bool CheckResource(TypeResources type, int id, std::int64_t value) const;
    bool CheckResource(const Item& item) const { return CheckResource(item.type, item.id, item.value); }

    /// These throw before `InitResources`.
    std::int64_t GetResource(TypeResourcesValue id) const;
    std::int64_t GetResourceGold() const { return GetResource(TypeResourcesValue::Gold); }
    std::int64_t GetResourceGem() const { return GetResource(TypeResourcesValue::Gem); }
    std::int64_t GetResourceStamina() const { return GetResource(TypeResourcesValue::Stamina); }
    std::int64_t GetResourceKey() const { return GetResource(TypeResourcesValue::KeyGacha); }
    std::vector<ItemStack>& GetResourceArtifact() const;
    std::vector<ItemStack>& GetResourceArtifactFragment() const;

private:
    UserResource& Register(TypeResources type, std::unique_ptr<UserResource> holder);
    void NotifyResourceChange(int id);

    std::map<TypeResources, std::unique_ptr<UserResource>> _resourceDict;
};
