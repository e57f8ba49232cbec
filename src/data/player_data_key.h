#pragma once

#include <string_view>

/// Where the obscured store keeps the settings and the progress. Saved games depend on these texts.
namespace PlayerDataKey {

inline constexpr std::string_view MUSIC = "music";
inline constexpr std::string_view SOUND = "sound";
inline constexpr std::string_view VIBRATE = "vibrate";
inline constexpr std::string_view SCREW_DRIVER = "hint_boost";
inline constexpr std::string_view BOMB = "force_power_boost";
inline constexpr std::string_view CURRENT_LEVEL = "current_level";
inline constexpr std::string_view COIN = "coin";
inline constexpr std::string_view HIGHEST_LEVEL = "highest";
inline constexpr std::string_view HAS_RATED = "rate";

} // namespace PlayerDataKey
