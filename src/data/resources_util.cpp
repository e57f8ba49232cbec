/*
 * Routes changes of the player's holdings to one holder for each kind, which works on a list
 * inside the loaded record. `InitResources` sets up these holders and their change callbacks, so
 * it must run after the record is loaded and before the typed getters. Adding and subtracting look
 * up the holder, change it under a guard and save on request. The forms with a `source` wrap the
 * plain ones and add the report.
 */
#include "data/resources_util.h"

#include <stdexcept>

#include "core/event_dispatcher.h"
#include "data/game_manager.h"
#include "engine/base/enum_name.h"
#include "engine/base/log.h"

namespace {

using AmountHolder = UserResourceItem<ItemResources>;
using StackHolder = UserResourceCollectionItem<ItemStack>;

void SaveRecord() {
    GameManager::Instance()->SaveDataCreatePlayer();
}

// The lookup gives null both for a missing holder and for one of another type, and either case
// throws here.
template <class Holder>
Holder& BoundHolder(const ResourcesUtil& registry, TypeResources type) {
    auto* holder = registry.GetResource<Holder>(type);
    if (holder == nullptr) {
        throw std::logic_error("The inventory has no holder of " + engine::EnumName(type));
    }
    return *holder;
}

} // namespace

// Can run again after another record is loaded: existing holders are reused and pointed at the new
// lists, and their callbacks are replaced, not added.
void ResourcesUtil::InitResources() {
    const std::shared_ptr<DataCreatePlayer> record = GameManager::Instance()->dataCreatePlayer;
    if (!record) {
        throw std::logic_error("The inventory cannot be bound before the player record is loaded");
    }
    Inventory& inventory = record->inventoryNew;

    auto& amounts = CreateOrGetResource<AmountHolder>(TypeResources::Resources);
    // The list pointer leads into the record and does not keep it alive by itself, so the owning
    // `record` goes along with it.
    amounts.SetValue({record, &inventory.resources});
    // Only posts events. A changed amount reaches the store when the caller passes `isSave` or at
    // the next save of the record.
    amounts.eventChangeValue = [this](int id, std::int64_t) { NotifyResourceChange(id); };

    for (const auto& [type, list] : {std::pair(TypeResources::Artifact, &inventory.artifacts),
                                     std::pair(TypeResources::Fragment, &inventory.fragments)}) {
        auto& stacks = CreateOrGetResource<StackHolder>(type);
        stacks.SetValue({record, list});
        // Stacks save from the callback itself, whatever `isSave` the caller passed.
        stacks.eventChangeValue = [](int, std::int64_t) { SaveRecord(); };
    }
}

UserResource* ResourcesUtil::GetResource(TypeResources type) const {
    const auto entry = _resourceDict.find(type);
    if (entry == _resourceDict.end()) {
        return nullptr;
    }
    // The method is const, but that covers only the map's pointers, not the holders behind them,
    // so the kind can be set here.
    entry->second->type = type;
    return entry->second.get();
}

void ResourcesUtil::AddResource(TypeResources type, int id, std::int64_t value, bool isSave) const {
    engine::RunGuarded([&] {
        if (UserResource* holder = GetResource(type)) {
            holder->AddValue(id, value);
        }
        // Saves even when the kind has no holder, unlike `SubResource`. An exception from
        // `AddValue` leaves the guarded block before this point.
        if (isSave) {
            SaveRecord();
        }
    });
}

void ResourcesUtil::AddResource(TypeResources type, int id, std::int64_t value, const std::string& source,
                                bool isBuy, bool isSave) const {
    AddResource(type, id, value, isSave);
    ReportResourceChange(type, id, source, value,
                         isBuy ? TypeActionResources::Buy : TypeActionResources::Earn);
}

void ResourcesUtil::AddResource(const Item& item, const std::string& source, bool isBuy, bool isSave) const {
    AddResource(item.type, item.id, item.value, source, isBuy, isSave);
}

void ResourcesUtil::AddResource(const std::vector<Item>& items, const std::string& source, bool isBuy,
                                bool isSave) const {
    // Each item is guarded on its own, so an error while adding one does not undo the earlier
    // ones. With `isSave`, the record is saved once for each item.
    for (const Item& item : items) {
        AddResource(item, source, isBuy, isSave);
    }
}

void ResourcesUtil::SubResource(TypeResources type, int id, std::int64_t value, bool isSave) const {
    engine::RunGuarded([&] {
        if (UserResource* holder = GetResource(type)) {
            holder->SubValue(id, value);
            if (isSave) {
                SaveRecord();
            }
        }
    });
}

void ResourcesUtil::SubResource(TypeResources type, int idItemOrIdInventory, std::int64_t value,
                                const std::string& source, const std::string& /*sourceId*/,
                                bool isSave) const {
    // Reports before subtracting, while the holder still has the amount from before the spend.
    ReportResourceChange(type, idItemOrIdInventory, source, value, TypeActionResources::Spend);
    SubResource(type, idItemOrIdInventory, value, isSave);
}

void ResourcesUtil::SubResource(const Item& item, const std::string& source, const std::string& sourceId,
                                bool isSave) const {
    SubResource(item.type, item.id, item.value, source, sourceId, isSave);
}

bool ResourcesUtil::CheckResource(TypeResources type, int id, std::int64_t value) const {
    const UserResource* holder = GetResource(type);
    // The kind `None` passes before the holder is looked at, so something without a price is
    // always affordable. With 100 held, a value of 100 passes and 101 does not.
    return type == TypeResources::None || (holder != nullptr && holder->GetValue(id) >= value);
}

std::int64_t ResourcesUtil::GetResource(TypeResourcesValue id) const {
    return BoundHolder<UserResource>(*this, TypeResources::Resources).GetValue(static_cast<int>(id));
}

// Changes made through the returned reference bypass `AddResource` and `SubResource`, and with
// them the report and the optional save.
std::vector<ItemStack>& ResourcesUtil::GetResourceArtifact() const {
    return BoundHolder<StackHolder>(*this, TypeResources::Artifact).CollectionsValue();
}

std::vector<ItemStack>& ResourcesUtil::GetResourceArtifactFragment() const {
    return BoundHolder<StackHolder>(*this, TypeResources::Fragment).CollectionsValue();
}

UserResource& ResourcesUtil::Register(TypeResources type, std::unique_ptr<UserResource> holder) {
    holder->type = type;
    // `try_emplace` leaves an existing entry untouched, so when this throws, the old holder is
    // still registered and the new one is destroyed.
    const auto [entry, added] = _resourceDict.try_emplace(type, std::move(holder));
    if (!added) {
        throw std::logic_error("The inventory already has a holder of " + engine::EnumName(type));
    }
    return *entry->second;
}

// Ids other than these three, such as `Exp` and `KeyGacha`, change without an event.
void ResourcesUtil::NotifyResourceChange(int id) {
    switch (static_cast<TypeResourcesValue>(id)) {
    case TypeResourcesValue::Gold:
        return EventDispatcherExtension::PostEvent(*this, EventID::ChangeGold);
    case TypeResourcesValue::Gem:
        return EventDispatcherExtension::PostEvent(*this, EventID::ChangeGem);
    case TypeResourcesValue::Stamina:
        return EventDispatcherExtension::PostEvent(*this, EventID::ChangeStamina);
    default:
        return;
    }
}
