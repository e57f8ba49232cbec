/*
 * Finds the folders for progress, settings and assets. A user folder comes from its XDG variable
 * or else from HOME, with the program's name added in both cases. Without either, progress is an
 * error, while settings merely have no file.
 */
#include "app/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace app {
namespace {

using Path = std::filesystem::path;

constexpr const char* kFolderName = "unfasten";

/// The XDG rules have a relative path in a variable ignored.
std::optional<Path> FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // The null test comes first because a `Path` must not be built from null. An empty variable
    // counts as unset, since an empty path is not absolute.
    return value != nullptr && Path(value).is_absolute() ? std::optional<Path>(value) : std::nullopt;
}

std::optional<Path> UserFolder(const char* variable, const Path& belowHome) {
    if (const auto folder = FolderIn(variable)) {
        return *folder / kFolderName;
    }
    if (const auto home = FolderIn("HOME")) {
        return *home / belowHome / kFolderName;
    }
    return std::nullopt;
}

// With an error code, a missing folder answers false instead of throwing, so the search goes on.
bool HoldsAssets(const Path& folder) {
    std::error_code unreachable;
    return is_directory(folder / "sprites", unreachable) &&
           is_directory(folder / "Configuration", unreachable);
}

/// Where the build puts the assets, and where the installation does.
std::vector<Path> ShippedAssetFolders() {
    // On Linux this link names the running program, so the working folder does not matter.
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {programFolder / "assets", (programFolder / UNFASTEN_INSTALLED_ASSETS).lexically_normal()};
}

} // namespace

Path UserDataFolder() {
    if (const auto folder = UserFolder("XDG_DATA_HOME", ".local/share")) {
        return *folder;
    }
    throw std::runtime_error(
        "There is no home folder to keep the progress in; name a folder with --data-dir");
}

std::optional<Path> UserSettingsFile() {
    const auto folder = UserFolder("XDG_CONFIG_HOME", ".config");
    return folder ? std::optional(*folder / "config.json") : std::nullopt;
}

Path FindAssets(const std::optional<Path>& chosen) {
    // A chosen folder is the only candidate: if it lacks the assets, the shipped ones are not
    // tried.
    const std::vector<Path> candidates = chosen ? std::vector{*chosen} : ShippedAssetFolders();
    for (const Path& folder : candidates) {
        if (HoldsAssets(folder)) {
            return folder;
        }
    }
    throw std::runtime_error(fmt::format("The game's assets are not in {}; name their folder with --assets",
                                         candidates.back().string()));
}

} // namespace app
