/*
 * Checks a path, keeps it, and answers point queries and shape requests from a `Region` built out
 * of it. The region is in the object's own frame and is cached until the path is replaced, while
 * scale and placement are applied for each request.
 */
#include "engine/physics/polygon_collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

// NaN and infinity fail these comparisons too.
bool IsInRange(glm::vec2 point) {
    return std::abs(point.x) <= Collider::kLargestExtent && std::abs(point.y) <= Collider::kLargestExtent;
}

// Looks at the triangles between the first point and each later pair, by twice their area. The
// points (0, 0), (0.1, 0) and (0.1, 0.001) give 0.0001 and count as flat.
bool IsFlat(const Polygon& path) {
    constexpr float kSmallestSpan = 0.0004F;
    return std::ranges::adjacent_find(path, [&](glm::vec2 from, glm::vec2 to) {
               return std::abs(Cross(from - path.front(), to - path.front())) > kSmallestSpan;
           }) == path.end();
}

/// Null for a sound path.
const char* FaultOf(const Polygon& path) {
    if (path.size() > PolygonCollider::kMostPoints) {
        return "has too many points";
    }
    if (!std::ranges::all_of(path, IsInRange)) {
        return "has a point that is not finite or too far out";
    }
    // `IsFlat` is true of an empty path, which is allowed, hence the separate test.
    return !path.empty() && IsFlat(path) ? "encloses nothing" : nullptr;
}

} // namespace

void PolygonCollider::SetPath(Polygon path) {
    if (const char* fault = FaultOf(path)) {
        throw std::invalid_argument(fmt::format("The outline of '{}' {}", Owner().Name(), fault));
    }
    _path = std::move(path);
    // The cached region belongs to the old path.
    _area.reset();
    Invalidate();
}

bool PolygonCollider::OverlapPoint(glm::vec2 worldPoint) const {
    return Area().Contains(Owner().InverseTransformPoint(worldPoint));
}

glm::vec2 PolygonCollider::ClosestPoint(glm::vec2 worldPoint) const {
    // Measured in world space, since under an uneven scale the nearest point in the object's frame
    // may not be the nearest in the world.
    return OverlapPoint(worldPoint) ? worldPoint
                                    : Area().ClosestOnBoundary(Owner().LocalToWorld(), worldPoint);
}

Collider::Shape PolygonCollider::ShapeAt(glm::vec2 scale) const {
    if (_path.empty()) {
        return {};
    }
    Shape shape{.pieces = Area().ConvexPieces(scale)};
    // A path that passed `SetPath` can still vanish when scaled: a unit square at scale 0.01 has
    // an area of 0.0001, less than the smallest piece kept.
    if (shape.pieces.empty()) {
        throw std::runtime_error(fmt::format("The outline of '{}' encloses nothing", Owner().Name()));
    }
    return shape;
}

const Region& PolygonCollider::Area() const {
    return _area ? *_area : _area.emplace(_path);
}

} // namespace engine
