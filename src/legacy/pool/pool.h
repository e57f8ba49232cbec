#pragma once

#include <optional>
#include <vector>

#include "engine/scene/game_object.h"

namespace legacy {

/// The copies of one template, kept under a container object named after it, such as "Coin_pool".
class Pool : public engine::Object {
public:
    /// Creates the container in the current scene, and no copy yet.
    Pool(engine::Template source, int initialCapacity);

    const engine::Ref<engine::GameObject>& GetContainer() const { return _container; }
    bool CheckPoolExist() const { return static_cast<bool>(_container); }

    /// An active copy at this place in the world: the one returned last, or else a new one ("Coin_00").
    /// Throws after `DestroyAll` or when the container is gone.
    engine::GameObject& Spawn(glm::vec2 position, float rotation);

    /// Deactivates a copy and keeps it for the next `Spawn`. Return each copy once.
    void Despawn(engine::GameObject& copy);

    /// Despawns every active copy.
    void ReturnPool();

    /// Destroys the container and the copies in it at the end of the frame.
    void DestroyAll();

private:
    engine::GameObject* TakeReturned();
    engine::GameObject& MakeCopy();

    int _nextId = 0;
    std::vector<engine::Ref<engine::GameObject>> _inactive;
    engine::Ref<engine::GameObject> _container;
    std::optional<engine::Template> _template;
};

/// Marks a copy with the pool that made it.
class PoolIdentify : public engine::Component {
public:
    engine::Ref<Pool> pool;
};

} // namespace legacy
