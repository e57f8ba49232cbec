#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// A closed line: the last point joins the first.
using Polygon = std::vector<glm::vec2>;

/// Positive when `b` points to the left of `a`.
inline float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive for a polygon that runs counter-clockwise.
float SignedArea(std::span<const glm::vec2> polygon);

/// Whether a ray from `point` crosses the polygon an odd number of times.
bool Encloses(std::span<const glm::vec2> polygon, glm::vec2 point);

glm::vec2 ClosestOnSegment(glm::vec2 from, glm::vec2 to, glm::vec2 point);

/// Removes the corners that lie within `tolerance` of the line between their neighbours.
void DropFlatCorners(Polygon& polygon, float tolerance);

} // namespace engine
