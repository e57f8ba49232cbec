#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "data/resource_types.h"

struct ItemBase {
    TypeResources type = TypeResources::None;
    int id = -1;
};
BOOST_DESCRIBE_STRUCT(ItemBase, (), (type, id))

/// One grant or price: an amount of something that the player can hold.
struct Item : ItemBase {
    int value = 0;

    Item() = default;
    Item(TypeResources type, int id, int value) : ItemBase{type, id}, value(value) {}

    /// Reads "kind:id:value", such as "Resources:Gold:100" or "2:12:1". A missing or unreadable value is 0.
    /// Throws `std::invalid_argument` when the kind or the id is.
    explicit Item(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(Item, (ItemBase), (value))
