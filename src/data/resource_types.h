#pragma once

#include <boost/describe/enum.hpp>

/// The kinds of holding. Each has its own list in the `Inventory`.
enum class TypeResources { None = 0, Resources = 1, Artifact = 2, Fragment = 3 };
BOOST_DESCRIBE_ENUM(TypeResources, None, Resources, Artifact, Fragment)

/// The ids within the kind `TypeResources::Resources`.
enum class TypeResourcesValue { None = -1, Gold = 0, Gem = 1, Stamina = 2, Exp = 3, KeyGacha = 4 };
BOOST_DESCRIBE_ENUM(TypeResourcesValue, None, Gold, Gem, Stamina, Exp, KeyGacha)

/// How a holding changed, for analytics.
enum class TypeActionResources { Earn = 0, Spend = 1, Buy = 2 };
BOOST_DESCRIBE_ENUM(TypeActionResources, Earn, Spend, Buy)
