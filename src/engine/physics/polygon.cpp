/*
 * Basic geometry on closed polygons and segments: area, containment, nearest point and the removal
 * of needless corners.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

namespace engine {

// Sums a fan of triangles around the first corner. For a counter-clockwise unit square the cross
// products are 1 and 1, which gives 2 / 2 = 1. Fewer than three points give 0.
float SignedArea(std::span<const glm::vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return twice / 2;
}

bool Encloses(std::span<const glm::vec2> polygon, glm::vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 from = polygon[i];
        const glm::vec2 to = polygon[(i + 1) % polygon.size()];
        // The ray runs towards positive x. A corner level with the point counts as not above it,
        // so a ray through a corner where the outline passes upwards flips `inside` once, not
        // twice.
        if ((from.y > point.y) != (to.y > point.y) &&
            (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
            inside = !inside;
        }
    }
    return inside;
}

glm::vec2 ClosestOnSegment(glm::vec2 from, glm::vec2 to, glm::vec2 point) {
    const glm::vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // Both ends coincide, and the division below would be by zero.
    if (lengthSquared == 0) {
        return from;
    }
    return from + along * std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0F, 1.0F);
}

void DropFlatCorners(Polygon& polygon, float tolerance) {
    std::size_t corner = 0;
    std::size_t keptInARow = 0;
    while (keptInARow < polygon.size()) {
        const std::size_t count = polygon.size();
        corner %= count;
        const glm::vec2 before = polygon[(corner + count - 1) % count];
        const glm::vec2 chord = polygon[(corner + 1) % count] - before;
        // The cross product is the corner's distance from the line times the chord's length, so
        // nothing is divided and a chord of length zero drops the corner. Polygons of one or two
        // points therefore shrink to nothing.
        if (std::abs(Cross(chord, polygon[corner] - before)) <= tolerance * glm::length(chord)) {
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(corner));
            // The neighbours now have new chords, so a full round must pass without a removal
            // before the loop ends.
            keptInARow = 0;
        } else {
            ++corner;
            ++keptInARow;
        }
    }
}

} // namespace engine
