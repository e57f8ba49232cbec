#pragma once

#include "engine/physics/polygon_collider.h"

namespace engine {

/// A rectangle centred on the object's origin.
class BoxCollider : public PolygonCollider {
public:
    void SetSize(glm::vec2 size) {
        const glm::vec2 half = size / 2.0F;
        SetPath({{-half.x, half.y}, -half, {half.x, -half.y}, half});
    }
};

} // namespace engine
