#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/io/asset_source.h"
#include "support/source_tree.h"

namespace support {

/// The project's real assets, of which a test may replace or remove some.
class FakeAssets : public engine::AssetFolder {
public:
    FakeAssets() : AssetFolder(SourceTree() / "assets") {}

    /// Gives the file at `path` other content; none removes it.
    void Replace(const std::string& path, std::optional<std::string> content) {
        _replaced[path] = std::move(content);
    }

    std::optional<std::string> Read(const std::string& path) const override {
        const auto replaced = _replaced.find(path);
        return replaced == _replaced.end() ? AssetFolder::Read(path) : replaced->second;
    }

private:
    std::map<std::string, std::optional<std::string>> _replaced;
};

} // namespace support
