#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A disc about the object's origin. It grows with the larger of the object's two scales.
class CircleCollider : public Collider {
public:
    /// Throws for a radius that is not a positive size.
    explicit CircleCollider(float radius);

    Shape ShapeAt(glm::vec2 scale) const override;

private:
    float _radius;
};

} // namespace engine
