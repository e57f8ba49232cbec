/*
 * Keeps scene builders by name and swaps the world's contents between them, at once or through a
 * single pending request.
 */
#include "engine/scene/scene_manager.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

void SceneManager::Register(std::string name, Builder build) {
    _scenes.insert_or_assign(std::move(name), std::move(build));
}

void SceneManager::Load(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the current scene intact.
    const Builder& build = BuilderOf(name);
    World& world = World::Instance();
    for (GameObject* root : world.SceneRoots()) {
        world.DestroyImmediate(*root);
    }
    _currentName = name;
    world.Build(build);
    sceneLoaded.Raise(_currentName);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    // Called for its exception alone: a bad name leaves the earlier request in place.
    BuilderOf(name);
    _pendingName = name;
    _pending = std::make_shared<SceneLoad>();
    return _pending;
}

void SceneManager::ActivatePending() {
    if (_pending && _pending->allowActivation) {
        // Both pending fields are emptied before the load, so a request made while the scene is
        // being built survives.
        std::exchange(_pending, nullptr)->isDone = true;
        Load(std::exchange(_pendingName, {}));
    }
}

const SceneManager::Builder& SceneManager::BuilderOf(const std::string& name) const {
    const auto found = _scenes.find(name);
    if (found == _scenes.end()) {
        throw std::invalid_argument(fmt::format("There is no scene named '{}'", name));
    }
    return found->second;
}

} // namespace engine
