#pragma once

#include <filesystem>
#include <optional>

namespace app {

/// $XDG_DATA_HOME/unfasten. Throws when neither that variable nor HOME is set.
std::filesystem::path UserDataFolder();

/// $XDG_CONFIG_HOME/unfasten/config.json; none when neither that variable nor HOME is set.
std::optional<std::filesystem::path> UserSettingsFile();

/// `chosen`, or else the assets that were built or installed with the program. Throws when they are not
/// there.
std::filesystem::path FindAssets(const std::optional<std::filesystem::path>& chosen);

} // namespace app
