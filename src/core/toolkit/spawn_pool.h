#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

/// Copies of templates for short effects. A copy is free again as soon as its user has deactivated it.
class SpawnPool {
public:
    /// An active, unrotated root object at `position`. Templates of one name count as the same.
    engine::GameObject& Spawn(const engine::Template& source, glm::vec2 position);

private:
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> _copies;
};
