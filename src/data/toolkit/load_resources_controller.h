#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton_mono.h"
#include "engine/io/resources.h"

struct SoundData;

namespace ResourcesFolderPath {

inline constexpr std::string_view FOLDER_ICON_CARD = "Textures/IconCard/";
inline constexpr std::string_view FOLDER_PLAYER = "Prefabs/Player/";
inline constexpr std::string_view FOLDER_CONFIGURATION = "Configuration/";
inline constexpr std::string_view FOLDER_WORLD_MAP = "Configuration/WorldMap/";

} // namespace ResourcesFolderPath

namespace CardTags {

inline constexpr std::string_view Name = "IconSkill";

} // namespace CardTags

/// Looks each resource up once in the life of the scene, and remembers the answer even when it was "none".
class LoadResourcesController : public SingletonMono<LoadResourcesController> {
public:
    /// Null when there is no such resource, or when it was first asked for as another type.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path, std::string_view fileName) {
        const std::string key = std::string(path).append(fileName);
        if (!_resourceCache.contains(key)) {
            _resourceCache.emplace(key, engine::Resources::Instance().Find<T>(key));
        }
        const auto* cached = std::any_cast<std::shared_ptr<const T>>(&_resourceCache.at(key));
        return cached != nullptr ? *cached : nullptr;
    }

    std::shared_ptr<const SoundData> LoadSoundData();

private:
    std::map<std::string, std::any> _resourceCache;
};
