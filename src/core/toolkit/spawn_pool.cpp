/*
 * Hands out the first inactive copy kept under the template's name, and instantiates another only
 * when there is none.
 */
#include "core/toolkit/spawn_pool.h"

#include <algorithm>

#include "engine/scene/world.h"

engine::GameObject& SpawnPool::Spawn(const engine::Template& source, glm::vec2 position) {
    auto& copies = _copies[source.name];
    // Empty references must go first, as the search dereferences each one that is left.
    std::erase(copies, engine::Ref<engine::GameObject>());
    const auto free = std::ranges::find_if(copies, [](const auto& copy) { return !copy->Active(); });
    engine::GameObject& copy =
        free != copies.end() ? **free : *copies.emplace_back(engine::World::Instance().Instantiate(source));
    copy.SetPosition(position);
    copy.SetRotation(0);
    copy.SetActive(true);
    return copy;
}
