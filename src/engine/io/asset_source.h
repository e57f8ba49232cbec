#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The read-only files that ship with the program.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The bytes of the file at a relative `path` such as "sprites/coin.svg"; none when there is no such
    /// file.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

/// Assets in a folder on disk. A path that would lead out of the folder names no file.
class AssetFolder : public AssetSource {
public:
    explicit AssetFolder(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<std::string> Read(const std::string& path) const override;

private:
    std::filesystem::path _root;
};

} // namespace engine
