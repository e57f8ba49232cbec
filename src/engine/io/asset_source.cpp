/*
 * Reads whole asset files, answering none for a path that names no regular file under the root.
 */
#include "engine/io/asset_source.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

std::optional<std::string> AssetFolder::Read(const std::string& path) const {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    std::error_code unreachable;
    // Checked after normalizing: "a/../b" becomes "b" and is allowed, while "a/../../b" becomes
    // "../b" and is refused. The error code keeps an unreachable path from throwing.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." ||
        !is_regular_file(_root / relative, unreachable)) {
        return std::nullopt;
    }
    const std::ifstream file(_root / relative, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + (_root / relative).string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace engine
