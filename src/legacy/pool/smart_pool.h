#pragma once

#include <map>
#include <string>

#include "core/singleton_mono.h"
#include "engine/base/event.h"
#include "legacy/pool/pool.h"

namespace legacy {

/// Keeps one `Pool` for each template used in the scene. Templates are told apart by their address, so they
/// must stay where they are, as those of `engine::Resources` do. A null template gives null.
class SmartPool : public SingletonMono<SmartPool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    /// Sees to it that `quantify` copies are waiting, and answers their container.
    static engine::GameObject* Preload(const engine::Template* source, int quantify);

    static engine::GameObject* Spawn(const engine::Template* source, glm::vec2 position, float rotation);

    /// Hands a copy back to its pool; any other object is only deactivated.
    static void Despawn(engine::GameObject& object);

    /// Despawns the active copies of one template.
    static void ReturnPool(const engine::Template* source);

    /// Despawns the active copies of every pool.
    static void ReturnPoolAll();

    static void DestroyPool(const engine::Template* source);

private:
    /// The template's pool, made if need be, as is the manager.
    static Pool* Init(const engine::Template* source, int quantify = DEFAULT_POOL_SIZE);

    /// The template's pool, if there is one already.
    static Pool* Find(const engine::Template* source);

    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(const std::string& name);

    std::map<const engine::Template*, Pool> _pools;
};

} // namespace legacy
