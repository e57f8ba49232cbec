/*
 * Checks a disc's radius once and scales it on request.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {

CircleCollider::CircleCollider(float radius) : _radius(radius) {
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(radius > 0 && radius <= kLargestExtent)) {
        throw std::invalid_argument(fmt::format("A circle collider cannot have the radius {}", radius));
    }
}

Collider::Shape CircleCollider::ShapeAt(glm::vec2 scale) const {
    // A mirrored scale of (-3, 2) turns a radius of 0.5 into 1.5.
    return {.radius = _radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

} // namespace engine
