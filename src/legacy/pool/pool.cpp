/*
 * Hands out copies of a template and keeps returned ones for reuse. `Spawn` takes the latest
 * surviving entry of `_inactive` or makes a new copy, and `Despawn` adds entries. A copy must be
 * listed at most once, or two spawns would hand out the same object.
 */
#include "legacy/pool/pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/io/resources.h"
#include "engine/scene/world.h"

namespace legacy {

using engine::GameObject;
using engine::World;

// `_container` is declared before `_template`, so `source.name` is read before `source` is moved
// from.
Pool::Pool(engine::Template source, int initialCapacity)
    : _container(World::Instance().Create(source.name + "_pool")), _template(std::move(source)) {
    // A negative capacity would turn into a huge unsigned size.
    _inactive.reserve(std::max(initialCapacity, 0));
}

GameObject& Pool::Spawn(glm::vec2 position, float rotation) {
    GameObject* copy = TakeReturned();
    // A new copy's components wake only once it is in its place.
    World::Instance().Build([&] {
        if (copy == nullptr) {
            copy = &MakeCopy();
        }
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    });
    copy->SetActive(true);
    return *copy;
}

void Pool::Despawn(GameObject& copy) {
    copy.SetActive(false);
    _inactive.emplace_back(copy);
}

void Pool::ReturnPool() {
    if (!_container) {
        return;
    }
    // A copy may rearrange the container's children as it is disabled.
    const std::vector<GameObject*> copies(_container->Children().begin(), _container->Children().end());
    for (GameObject* copy : copies) {
        if (copy->Active()) {
            Despawn(*copy);
        }
    }
}

void Pool::DestroyAll() {
    // The container lasts until the end of the frame, so it is the missing template that makes
    // `Spawn` throw at once.
    _template.reset();
    _inactive.clear();
    if (_container) {
        World::Instance().Destroy(*_container);
    }
    engine::Resources::Instance().UnloadUnused();
}

GameObject* Pool::TakeReturned() {
    GameObject* copy = nullptr;
    while (copy == nullptr && !_inactive.empty()) {
        // A copy destroyed in the meantime reads as null and is dropped: if B was returned after A
        // and then destroyed, A is the one taken.
        copy = _inactive.back().Get();
        _inactive.pop_back();
    }
    return copy;
}

GameObject& Pool::MakeCopy() {
    if (!_template) {
        throw std::logic_error("A pool that has been destroyed cannot spawn");
    }
    GameObject& copy = World::Instance().Instantiate(*_template, &*_container);
    copy.SetName(fmt::format("{}_{:02}", _template->name, _nextId++));
    copy.AddComponent<PoolIdentify>().pool = this;
    return copy;
}

} // namespace legacy
