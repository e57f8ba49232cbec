/*
 * Owns the game objects and takes their components through building, starting, updating and
 * destruction. `Instantiate` fills a new object inside `Build`, which queues the components and
 * reconciles them when the outermost build ends. `RunStarts` puts started components on the update
 * lists, which `RunCallback` walks and prunes. Destruction marks a subtree at once, but
 * `FinishDestruction` frees it, so the raw pointers in those lists hold until then.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

GameObject& World::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(GameObject::Passkey(), std::move(name));
    object->Link(parent);
    object->AttachTo(parent, false);
    object->_activeInHierarchy = parent == nullptr || parent->ActiveInHierarchy();
    return *_objects.emplace_back(std::move(object));
}

GameObject& World::Instantiate(const Template& source, GameObject* parent) {
    return Instantiate(std::make_shared<const Template>(source), parent, nullptr);
}

GameObject& World::Clone(const GameObject& original, GameObject* parent) {
    if (!original._source) {
        throw std::invalid_argument(
            fmt::format("'{}' cannot be cloned: it has no template", original.Name()));
    }
    return Instantiate(original._source, parent, &original);
}

GameObject& World::Instantiate(std::shared_ptr<const Template> source, GameObject* parent,
                               const GameObject* original) {
    GameObject& object = Create(source->name, parent);
    // The object shares ownership of its template, so that `Clone` can run the same builder later.
    object._source = std::move(source);
    try {
        Build([&] {
            object._source->build(object);
            // Set inside the build, so that a copy of an inactive object is already inactive when
            // its components are reconciled.
            if (original != nullptr) {
                object.SetActive(original->Active());
            }
        });
    } catch (...) {
        DestroyImmediate(object);
        throw;
    }
    return object;
}

bool World::Inspect(const Template& source, const std::function<bool(const GameObject&)>& test) {
    GameObject& shelf = Create(source.name);
    shelf.SetActive(false);
    // Queued before the builder runs, so the shelf and the sample below it go at the next
    // `FinishDestruction` even if the builder throws. The shelf is inactive by then, which keeps
    // the sample inactive in the hierarchy.
    Destroy(shelf);
    return test(Instantiate(source, &shelf));
}

void World::Build(const std::function<void()>& build) {
    // An `Instantiate` inside a scene's builder raises the depth to 2, and its components stay
    // queued until the scene's own build brings it back to 0.
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        --_buildDepth;
        throw;
    }
    if (--_buildDepth == 0) {
        // The queue is taken out first, since code run by a component may start another build and
        // fill it again. References to components destroyed in the meantime test false.
        for (const Ref<Component>& component : std::exchange(_awaitingAwake, {})) {
            if (component) {
                component->Reconcile();
            }
        }
    }
}

void World::Destroy(GameObject& object) {
    _doomed.emplace_back(object);
}

void World::DestroyImmediate(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    // Members that are already dying have been handled by an earlier call or one further up the
    // stack, so none is torn down twice.
    std::erase_if(subtree, [](const GameObject* member) { return member->_dying; });
    // The whole subtree is flagged before the first callback, so a callback that destroys part of
    // it again finds nothing left to tear down.
    for (GameObject* member : subtree) {
        member->_dying = true;
        member->_activeInHierarchy = false;
    }
    // References hold until every callback has run, so that the parts of a dying object can still meet.
    for (GameObject* member : subtree) {
        for (const auto& component : member->_components) {
            component->TearDown();
        }
    }
    for (GameObject* member : subtree) {
        for (const auto& component : member->_components) {
            component->MarkDestroyed();
        }
        member->MarkDestroyed();
    }
    object.Unlink();
    _hasRemains = true;
}

void World::KeepAcrossScenes(GameObject& root) {
    root._keptAcrossScenes = true;
}

std::vector<GameObject*> World::SceneRoots() const {
    std::vector<GameObject*> roots = _roots;
    std::erase_if(roots, [](const GameObject* root) { return root->_keptAcrossScenes; });
    return roots;
}

std::vector<GameObject*> World::ActiveObjects() const {
    std::vector<GameObject*> objects;
    for (GameObject* root : _roots) {
        root->CollectSubtree(objects);
    }
    std::erase_if(objects, [](const GameObject* object) { return !object->ActiveInHierarchy(); });
    return objects;
}

GameObject* World::Find(std::string_view name) const {
    const std::vector<GameObject*> objects = ActiveObjects();
    const auto found = std::ranges::find(objects, name, &GameObject::Name);
    return found == objects.end() ? nullptr : *found;
}

void World::RunStarts() {
    // A start may enable further components, which get theirs in the same pass.
    while (!_awaitingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(_awaitingStart, {})) {
            // A component queued twice starts once, as `_started` is set before `Start` runs. One
            // that is not running leaves the queue and needs another `ScheduleStart`.
            if (component && component->_running && !component->_started) {
                component->_started = true;
                _updated.push_back(component.Get());
                _fixedUpdated.push_back(component.Get());
                RunGuarded([&] { component->Start(); });
            }
        }
    }
}

void World::RunFixedUpdates() {
    RunCallback(_fixedUpdated, &Component::FixedUpdate, &Component::_wantsFixedUpdate);
}

void World::RunUpdates() {
    RunCallback(_updated, &Component::Update, &Component::_wantsUpdate);
}

void World::RunCallback(std::vector<Component*>& components, void (Component::*callback)(),
                        bool Component::*wanted) {
    for (Component* component : components) {
        if (component->_running) {
            RunGuarded([&] { (component->*callback)(); });
        }
    }
    // Flags are read after the loop, so a change made by a callback counts in the same pass. A
    // component that is not running is skipped above but keeps its place while its flag is set.
    std::erase_if(components, [wanted](const Component* component) { return !(component->*wanted); });
}

void World::FinishDestruction() {
    // Callbacks run by a destruction may doom further objects, so this repeats until none are
    // left.
    while (!_doomed.empty()) {
        for (const Ref<GameObject>& object : std::exchange(_doomed, {})) {
            if (object) {
                DestroyImmediate(*object);
            }
        }
    }
    if (std::exchange(_hasRemains, false)) {
        const auto isDestroyed = [](const auto& object) { return object->IsDestroyed(); };
        // The update lists must be pruned before `_objects`, because erasing an object frees the
        // components that the lists point to.
        std::erase_if(_updated, isDestroyed);
        std::erase_if(_fixedUpdated, isDestroyed);
        std::erase_if(_objects, isDestroyed);
    }
}

void World::Clear() {
    while (!_roots.empty()) {
        // The last root is read afresh each time, so a root created by a teardown callback is
        // destroyed too.
        DestroyImmediate(*_roots.back());
    }
    RoutineScheduler::Instance().FreeEnded();
}

void World::Introduce(Component& component) {
    if (IsBuilding()) {
        _awaitingAwake.emplace_back(component);
    } else {
        component.Reconcile();
    }
}

void World::ScheduleStart(Component& component) {
    if (!component._started) {
        _awaitingStart.emplace_back(component);
    }
}

} // namespace engine
