#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/facility.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace engine {

/// Owns every object: those of the current scene and those kept from earlier ones. Main thread only.
class World : public Facility<World> {
public:
    /// A new, empty object: the last child of `parent`, or a root.
    GameObject& Create(std::string name, GameObject* parent = nullptr);

    /// A new object built by `source`. When the builder fails, nothing of the object remains.
    GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);

    /// Another object from the template that `original` came from, as that template builds it and as active
    /// as `original` is now. Throws when `original` came from no template.
    GameObject& Clone(const GameObject& original, GameObject* parent);

    /// Whether objects made from `source` carry a `T`. No callback runs.
    template <class T>
    bool Carries(const Template& source) {
        return Inspect(source, [](const GameObject& sample) { return sample.FindComponent<T>() != nullptr; });
    }

    /// Runs `build`, holding back the `Awake` of every component it adds until it has returned.
    void Build(const std::function<void()>& build);

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy(GameObject& object);

    /// Destroys at once. The memory stays until the end of the frame, so callers up the stack are safe.
    void DestroyImmediate(GameObject& object);

    /// Lets a root object survive scene loads.
    static void KeepAcrossScenes(GameObject& root);

    std::span<GameObject* const> Roots() const { return _roots; }

    /// The roots that the next scene load will destroy.
    std::vector<GameObject*> SceneRoots() const;

    /// Every object that is active in the hierarchy, each before its children.
    std::vector<GameObject*> ActiveObjects() const;

    /// The first active object of this name, or null.
    GameObject* Find(std::string_view name) const;

    /// The first `T` on an active object, or null.
    template <class T>
    T* FindComponent() const {
        for (const GameObject* object : ActiveObjects()) {
            if (T* found = object->FindComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// Calls a callback of every running component.
    template <class... Parameters, class... Args>
    void Broadcast(void (Component::*callback)(Parameters...), Args... args) const {
        for (const GameObject* object : ActiveObjects()) {
            object->Notify(callback, args...);
        }
    }

    /// @name The phases of a frame, for the engine.
    /// @{
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void FinishDestruction();
    /// @}

    /// Destroys everything, newest root first, and frees its routines, whose requests may still be running.
    /// Between frames only.
    void Clear();

private:
    friend class Component;
    friend class GameObject;

    bool IsBuilding() const { return _buildDepth > 0; }
    void Introduce(Component& component);
    void ScheduleStart(Component& component);
    GameObject& Instantiate(std::shared_ptr<const Template> source, GameObject* parent,
                            const GameObject* original);
    bool Inspect(const Template& source, const std::function<bool(const GameObject&)>& test);
    static void RunCallback(std::vector<Component*>& components, void (Component::*callback)(),
                            bool Component::*wanted);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Ref<GameObject>> _doomed;
    bool _hasRemains = false; ///< `_objects` holds destroyed ones.

    int _buildDepth = 0;
    std::vector<Ref<Component>> _awaitingAwake;
    std::vector<Ref<Component>> _awaitingStart;
    std::vector<Component*> _updated;
    std::vector<Component*> _fixedUpdated;
};

} // namespace engine
