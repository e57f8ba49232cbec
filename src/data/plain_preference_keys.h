#pragma once

#include <string_view>

// Keys of the plain preferences. The game reads them and never writes them.
namespace UtilityGame {

/// The name of an `engine::SystemLanguage`, to be used in place of the device's.
inline constexpr std::string_view LanguageSetting = "LanguageSetting";

/// The global volumes of the toolkit's `SoundManager`.
inline constexpr std::string_view VolumeMusic = "VolumeMusic";
inline constexpr std::string_view VolumeSoundFx = "VolumeSoundFx";

} // namespace UtilityGame
