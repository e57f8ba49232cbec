#pragma once

#include "gameplay/level_data.h"

/// What lies on what. The board has the order 0, and each bar that of its layer.
namespace app::order {

inline constexpr int kMarker = 0;
inline constexpr int kBomb = BarData::kTopLayer + 1;
inline constexpr int kScrewShadow = kBomb + 1;
inline constexpr int kScrew = kScrewShadow + 1;
inline constexpr int kLock = kScrew + 1;
inline constexpr int kLiftedScrew = kLock + 1;
inline constexpr int kKey = kLiftedScrew + 1;
inline constexpr int kEffect = kKey + 1;

} // namespace app::order
