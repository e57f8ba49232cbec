/*
 * Keeps the tree of objects and the activity that follows from it. Switching an object or moving
 * it changes a flag or a link first, then `RefreshActivity` carries the result down the subtree
 * and lets the components react. Roots hang in the world's list, which `Link` and `Unlink` treat
 * like a list of children.
 */
#include "engine/scene/game_object.h"

#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/scene/world.h"

namespace engine {

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range(
            fmt::format("'{}' cannot be on layer {}: there is no such layer", _name, layer));
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent || _dying) {
        return;
    }
    // The walk starts at `parent` itself, so an object cannot become its own parent either. It
    // comes before `Unlink`, so a refused cycle leaves the tree as it was.
    for (const GameObject* above = parent; above != nullptr; above = above->_parent) {
        if (above == this) {
            throw std::invalid_argument(fmt::format("'{}' cannot be put below itself", _name));
        }
    }
    Unlink();
    Link(parent);
    AttachTo(parent, true);
    // The new parent may differ in activity from the old one.
    RefreshActivity();
}

GameObject& GameObject::AddChild(std::string name, glm::vec2 localPosition) {
    GameObject& child = World::Instance().Create(std::move(name), this);
    child.SetLocalPosition(localPosition);
    return child;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& objects) {
    objects.push_back(this);
    for (GameObject* child : _children) {
        child->CollectSubtree(objects);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before `Introduce`, since the component reaches its object through this pointer.
    component->_owner = this;
    World::Instance().Introduce(*_components.emplace_back(std::move(component)));
}

void GameObject::Link(GameObject* parent) {
    if (parent != nullptr && parent->_dying) {
        throw std::invalid_argument(fmt::format("'{}' cannot be put below a destroyed object", _name));
    }
    _parent = parent;
    (parent ? parent->_children : World::Instance()._roots).push_back(this);
}

void GameObject::Unlink() {
    std::erase(_parent ? _parent->_children : World::Instance()._roots, this);
    _parent = nullptr;
}

void GameObject::RefreshActivity() {
    const auto shouldBeActive = [](const GameObject& object) {
        return object._active && !object._dying && (!object._parent || object._parent->_activeInHierarchy);
    };
    // Objects below depend on this one only through this flag, so when it stays the same there is
    // nothing to pass on. Switching a child on below an inactive parent ends here.
    if (shouldBeActive(*this) == _activeInHierarchy) {
        return;
    }
    // All flags change before the first callback, which may itself switch or move objects of this subtree.
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    for (GameObject* object : subtree) {
        // `CollectSubtree` lists parents before children, so each object reads its parent's new
        // flag. Switching off A in A > B > C clears B from A, then C from B, while their own
        // `_active` stays set and brings them back with A.
        object->_activeInHierarchy = shouldBeActive(*object);
    }
    for (GameObject* object : subtree) {
        for (const auto& component : object->_components) {
            // `Reconcile` reads the current flags, so if an earlier callback has changed them
            // again, the newest state counts.
            component->Reconcile();
        }
    }
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("'{}' has no {}", _name, FullTypeName(type)));
}

} // namespace engine
