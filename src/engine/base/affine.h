#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// A placement in the plane: where the two unit axes and the origin end up.
struct Affine {
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};
    glm::vec2 origin{0, 0};

    glm::vec2 Direction(glm::vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    glm::vec2 Point(glm::vec2 point) const { return Direction(point) + origin; }

    /// Negative when the placement mirrors, zero when it flattens the plane.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The point that `Point` takes to `point`; the origin when the placement is flat.
    glm::vec2 InversePoint(glm::vec2 point) const {
        const float determinant = Determinant();
        if (determinant == 0) {
            return {0, 0};
        }
        const glm::vec2 offset = point - origin;
        return glm::vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) /
               determinant;
    }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    bool operator==(const Affine&) const = default;
};

} // namespace engine
