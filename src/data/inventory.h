#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/resource_types.h"
#include "engine/scene/routine.h"

/// One entry of an inventory list. Its arithmetic stops at the limits of its integers.
struct ItemInventory {
    TypeResources type = TypeResources::None;
    int idItem = 0;

    virtual ~ItemInventory() = default;

    virtual std::int64_t Value() const = 0;
    virtual void Add(std::int64_t number) = 0;
    virtual void Sub(std::int64_t number) = 0;
};
BOOST_DESCRIBE_STRUCT(ItemInventory, (), (type, idItem))

/// An amount of gold, gems or the like.
struct ItemResources final : ItemInventory {
    std::int64_t value = 0;

    std::int64_t Value() const override { return value; }
    void Add(std::int64_t number) override;
    /// Stops at 0.
    void Sub(std::int64_t number) override;
};
BOOST_DESCRIBE_STRUCT(ItemResources, (ItemInventory), (value))

struct ItemArtifact : ItemInventory {
    int idOnInventory = 0;
    int fragment = 0;
    int level = 1;

    std::int64_t Value() const override { return fragment; }
    virtual bool IsCanStack() const = 0;
};
BOOST_DESCRIBE_STRUCT(ItemArtifact, (ItemInventory), (idOnInventory, fragment, level))

/// Artifacts or fragments that pile up in one entry.
struct ItemStack final : ItemArtifact {
    void Add(std::int64_t number) override;
    /// May go below 0.
    void Sub(std::int64_t number) override;
    bool IsCanStack() const override { return true; }
};
BOOST_DESCRIBE_STRUCT(ItemStack, (ItemArtifact), ())

/// An artifact that is one of a kind: adding to it or taking from it throws `std::logic_error`.
struct ItemDistinc final : ItemArtifact {
    void Add(std::int64_t number) override;
    void Sub(std::int64_t number) override;
    bool IsCanStack() const override { return false; }
};
BOOST_DESCRIBE_STRUCT(ItemDistinc, (ItemArtifact), ())

struct DataItemArtifact {
    int level = 0;
    std::shared_ptr<ItemArtifact> itemArtifact;
};

/// The player's holdings, stored in the player record. Change them through `ResourcesUtil`.
class Inventory {
public:
    std::vector<ItemResources> resources;
    std::vector<ItemStack> artifacts;
    std::vector<ItemStack> fragments;

    bool IsEmptyArtifact() const { return artifacts.empty(); }

    /// Restarts the sorting routine. The lists have no order of their own, so it leaves them as they are.
    void SortAll();

private:
    engine::RoutineId _processSortAll = engine::RoutineId::None;
};
BOOST_DESCRIBE_STRUCT(Inventory, (), (resources, artifacts, fragments))
