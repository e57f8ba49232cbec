#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/facility.h"

namespace engine {

/// The progress of `SceneManager::LoadAsync`.
struct SceneLoad {
    /// Clear this in the frame of the request to keep the current scene until it is set again.
    bool allowActivation = true;
    bool isDone = false;
};

/// Switches between named scenes. A scene is a function that fills the `World`. Main thread only.
class SceneManager : public Facility<SceneManager> {
public:
    using Builder = std::function<void()>;

    void Register(std::string name, Builder build);

    /// Destroys the current scene's objects and builds the named scene. Throws when there is no such scene.
    void Load(const std::string& name);

    /// As `Load`, at the start of the first later frame that allows it. It replaces any pending request.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    /// Empty before the first load.
    const std::string& CurrentName() const { return _currentName; }

    /// For the engine: carries out the pending request if it is allowed. A builder's failure reaches the
    /// caller, since the old scene is gone and half of a new one cannot be played.
    void ActivatePending();

    /// Raised with the scene's name, after its components' `Awake` and before their `Start`.
    Event<const std::string&> sceneLoaded;

private:
    const Builder& BuilderOf(const std::string& name) const;

    std::map<std::string, Builder> _scenes;
    std::string _currentName;
    std::string _pendingName;
    std::shared_ptr<SceneLoad> _pending;
};

} // namespace engine
