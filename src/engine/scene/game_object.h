#pragma once

#include <list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace engine {

/// A node of the scene: a placement, children and components. The `World` makes and owns it; anything that
/// keeps it beyond the current frame holds a `Ref`. Main thread only.
class GameObject final : public Object, public Transform {
public:
    /// Only the world can make one.
    class Passkey {
        friend class World;
        Passkey() = default;
    };

    GameObject(Passkey, std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    static constexpr int kLayerCount = 32;

    /// The physics layer, from 0 to `kLayerCount` - 1.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// The object's own switch. It counts only while every object above is active too.
    bool Active() const { return _active; }
    void SetActive(bool active);
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    /// Null for a root.
    GameObject* Parent() const { return _parent; }

    /// Makes this the last child of `parent`, or a root. Its placement in the world stays as it is.
    void SetParent(GameObject* parent);

    std::span<GameObject* const> Children() const { return _children; }

    /// A new, empty last child.
    GameObject& AddChild(std::string name, glm::vec2 localPosition = {0, 0});

    /// Outside a builder, the component of an active object has its `Awake` before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Every component that is a `T`, in the order they were added.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The first component that is a `T`. Throws when there is none.
    template <class T>
    T& GetComponent() const {
        T* found = FindComponent<T>();
        if (found == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }

    /// Calls a callback of each running component, logging failures.
    template <class... Parameters, class... Args>
    void Notify(void (Component::*callback)(Parameters...), Args&&... args) const {
        for (const auto& component : _components) {
            if (component->IsRunning()) {
                RunGuarded([&] { (*component.*callback)(args...); });
            }
        }
    }

    /// Appends this object and everything below it, each before its children.
    void CollectSubtree(std::vector<GameObject*>& objects);

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void Link(GameObject* parent);
    void Unlink();
    void RefreshActivity();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _dying = false;
    bool _keptAcrossScenes = false;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::list<std::unique_ptr<Component>> _components; ///< A list, since a callback may add to it.
    std::shared_ptr<const Template> _source;           ///< What it was made from, for `World::Clone`.
};

} // namespace engine
