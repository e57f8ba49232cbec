#pragma once

#include <boost/describe/enum.hpp>

// Messages carry these by name.

namespace publisher {

BOOST_DEFINE_ENUM_CLASS(AdType, Interstitial, Reward)
BOOST_DEFINE_ENUM_CLASS(LevelStatus, Fail, Pass)
/// Earned, or spent.
BOOST_DEFINE_ENUM_CLASS(FlowType, Source, Sink)

} // namespace publisher
