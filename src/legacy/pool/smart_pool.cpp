/*
 * Routes spawning and despawning to one pool for each template, held in `_pools`. Spawning creates
 * the pool on first use, and the `PoolIdentify` on each copy leads it back without the template
 * being named. Once a scene has loaded, pools whose container no longer exists are dropped.
 */
#include "legacy/pool/smart_pool.h"

#include <vector>

#include "engine/io/resources.h"
#include "engine/scene/scene_manager.h"

namespace legacy {

using engine::GameObject;
using engine::Template;

GameObject* SmartPool::Preload(const Template* source, int quantify) {
    Pool* pool = Init(source, quantify);
    if (pool == nullptr) {
        return nullptr;
    }
    std::vector<GameObject*> copies;
    // The copies must all be out at the same time, because one returned early would be handed out
    // again. Asked for 3 with 2 waiting, this makes only 1 more.
    while (std::ssize(copies) < quantify) {
        copies.push_back(&pool->Spawn({0, 0}, 0));
    }
    for (GameObject* copy : copies) {
        pool->Despawn(*copy);
    }
    return pool->GetContainer().Get();
}

GameObject* SmartPool::Spawn(const Template* source, glm::vec2 position, float rotation) {
    Pool* pool = Init(source);
    return pool != nullptr ? &pool->Spawn(position, rotation) : nullptr;
}

void SmartPool::Despawn(GameObject& object) {
    if (const auto* mark = object.FindComponent<PoolIdentify>(); mark != nullptr && mark->pool) {
        mark->pool->Despawn(object);
    } else {
        object.SetActive(false);
    }
}

void SmartPool::ReturnPool(const Template* source) {
    if (Pool* pool = Find(source)) {
        pool->ReturnPool();
    }
}

void SmartPool::ReturnPoolAll() {
    for (GameObject* object : engine::World::Instance().ActiveObjects()) {
        if (object->FindComponent<PoolIdentify>() != nullptr) {
            Despawn(*object);
        }
    }
}

void SmartPool::DestroyPool(const Template* source) {
    if (Pool* pool = Find(source)) {
        // Erasing the entry alone would leave the container and its copies in the scene.
        pool->DestroyAll();
        Instance()->_pools.erase(source);
    }
}

Pool* SmartPool::Init(const Template* source, int quantify) {
    auto& pools = Instance()->_pools;
    // An existing pool is kept as it is and `quantify` is ignored. Map entries do not move, so the
    // returned pointer and the `pool` marks on the copies hold until the entry is erased.
    return source != nullptr ? &pools.try_emplace(source, *source, quantify).first->second : nullptr;
}

Pool* SmartPool::Find(const Template* source) {
    // Without this test, a mere lookup would go through `Instance()` and could create the manager.
    if (IsNull()) {
        return nullptr;
    }
    auto& pools = Instance()->_pools;
    const auto found = pools.find(source);
    return found != pools.end() ? &found->second : nullptr;
}

void SmartPool::OnEnable() {
    engine::SceneManager::Instance().sceneLoaded.Add({this, &SmartPool::OnSceneLoaded});
}

void SmartPool::OnDisable() {
    engine::SceneManager::Instance().sceneLoaded.Remove({this, &SmartPool::OnSceneLoaded});
}

void SmartPool::OnSceneLoaded(const std::string& /*name*/) {
    std::erase_if(_pools, [](const auto& entry) { return !entry.second.CheckPoolExist(); });
    engine::Resources::Instance().UnloadUnused();
}

} // namespace legacy
