#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/base/facility.h"
#include "engine/io/asset_source.h"
#include "engine/scene/template.h"

namespace engine {

/// Finds what ships with the program by name: a path below the assets without its extension, such as
/// "LevelData/Level_1". Main thread only.
class Resources : public Facility<Resources> {
public:
    explicit Resources(std::unique_ptr<AssetSource> assets) : _assets(std::move(assets)) {}

    const AssetSource& Assets() const { return *_assets; }

    /// The text of `name`.json, `name`.txt or `name`.csv, read afresh; none when there is no such file.
    std::optional<std::string> LoadText(const std::string& name) const;

    /// The asset of this type and name, read once and shared from then on; null when there is none.
    /// `T` reads itself: `static std::shared_ptr<const T> Read(const Resources&, const std::string& name)`
    /// answers null for a missing asset and throws for a malformed one.
    template <class T>
    std::shared_ptr<const T> Find(const std::string& name) {
        const Key key{typeid(T), name};
        if (const auto cached = _loaded.find(key); cached != _loaded.end()) {
            return std::static_pointer_cast<const T>(cached->second);
        }
        std::shared_ptr<const T> asset = T::Read(*this, name);
        if (asset) {
            _loaded.emplace(key, asset);
        }
        return asset;
    }

    /// As `Find`, for an asset that must be there.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& name) {
        auto asset = Find<T>(name);
        if (!asset) {
            ThrowMissing(typeid(T), name);
        }
        return asset;
    }

    /// Forgets the loaded assets that nothing else holds.
    void UnloadUnused();

    /// Makes a template available under a resource name such as "Managers/GameManager".
    void RegisterTemplate(std::string name, Template source);

    /// Null when none is registered under this name.
    const Template* FindTemplate(const std::string& name) const;

private:
    using Key = std::pair<std::type_index, std::string>;

    [[noreturn]] static void ThrowMissing(const std::type_info& type, const std::string& name);

    std::unique_ptr<AssetSource> _assets;
    std::map<Key, std::shared_ptr<const void>> _loaded;
    std::map<std::string, Template> _templates;
};

} // namespace engine
