#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/inventory.h"
#include "engine/base/saturate.h"

/// Tells analytics that `value` of the item `id` was earned, bought or spent.
void ReportResourceChange(TypeResources type, int id, const std::string& source, std::int64_t value,
                          TypeActionResources action);

/// Reads and changes one kind of holding by item id.
class UserResource {
public:
    TypeResources type = TypeResources::None;
    /// May be empty.
    std::function<void(int id, std::int64_t value)> eventChangeValue;

    virtual ~UserResource() = default;

    virtual void AddValue(int id, std::int64_t value) = 0;
    virtual void SubValue(int id, std::int64_t value) = 0;
    virtual std::int64_t GetValue(int id) const = 0;

    void InvokeEventChange(int id, std::int64_t value) const;
};

/// A holder over a list that it shares with the player record.
template <class ItemType>
class UserResourceInventory : public UserResource {
public:
    using List = std::vector<ItemType>;

    /// Works on `list` itself from now on.
    virtual void SetValue(std::shared_ptr<List> list) { _itemCollections = std::move(list); }

    List& CollectionsValue() const { return *_itemCollections; }

    /// The first item with this id, or null. It is valid until the list grows.
    ItemType* GetItemById(int id) const {
        const auto item = std::ranges::find(*_itemCollections, id, &ItemType::idItem);
        return item == _itemCollections->end() ? nullptr : &*item;
    }

protected:
    ItemType& AppendItem(int id) {
        ItemType& item = _itemCollections->emplace_back();
        item.type = type;
        item.idItem = id;
        return item;
    }

private:
    std::shared_ptr<List> _itemCollections = std::make_shared<List>();
};

/// Amounts by id. Every change reaches `eventChangeValue`.
template <class ItemType>
class UserResourceItem final : public UserResourceInventory<ItemType> {
public:
    void AddValue(int id, std::int64_t value) override {
        ItemType* item = this->GetItemById(id);
        (item != nullptr ? *item : this->AppendItem(id)).Add(value);
        this->InvokeEventChange(id, value);
    }

    void SubValue(int id, std::int64_t value) override {
        if (ItemType* item = this->GetItemById(id)) {
            item->Sub(value);
            this->InvokeEventChange(id, engine::SaturatedDifference<std::int64_t>(0, value));
        }
    }

    std::int64_t GetValue(int id) const override {
        const ItemType* item = this->GetItemById(id);
        return item != nullptr ? item->Value() : 0;
    }

    /// Sets the amount. One that the player never held counts as a newcomer's gift.
    void AddOrOverrideValue(int id, std::int64_t value) {
        if (ItemType* item = this->GetItemById(id)) {
            item->value = value;
            this->InvokeEventChange(id, value);
            return;
        }
        AddValue(id, value);
        ReportResourceChange(this->type, id, "Newbie", value, TypeActionResources::Earn);
    }
};

/// Artifacts or fragments. No change reaches `eventChangeValue`.
template <class ItemType>
class UserResourceCollectionItem final : public UserResourceInventory<ItemType> {
public:
    /// The most that adding to an existing item can bring it to.
    int limitStackCount = std::numeric_limits<int>::max();
    bool isCanStack = false;

    void SetValue(std::shared_ptr<std::vector<ItemType>> list) override {
        for (ItemType& item : *list) {
            item.type = this->type;
        }
        UserResourceInventory<ItemType>::SetValue(std::move(list));
        isCanStack = ItemType().IsCanStack();
    }

    void AddValue(int id, std::int64_t value) override {
        if (!isCanStack) {
            return;
        }
        if (ItemType* item = this->GetItemById(id)) {
            item->Add(value);
            item->fragment = std::min(item->fragment, limitStackCount);
        } else {
            this->AppendItem(id).fragment = engine::SaturatedInt(value);
        }
    }

    void SubValue(int id, std::int64_t value) override {
        if (ItemType* item = this->GetItemById(id); item != nullptr && item->IsCanStack()) {
            item->Sub(value);
        }
    }

    std::int64_t GetValue(int id) const override {
        std::int64_t total = 0;
        for (const ItemType& item : this->CollectionsValue()) {
            if (item.idItem == id) {
                total += item.Value();
                if (isCanStack) {
                    break;
                }
            }
        }
        return total;
    }
};
