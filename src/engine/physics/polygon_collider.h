#pragma once

#include <cstddef>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/region.h"

namespace engine {

/// The area that one closed path fills by the even-odd rule: a loop inside the outline is a hole, and the
/// slit that leads to it is nothing at all.
class PolygonCollider : public Collider {
public:
    static constexpr std::size_t kMostPoints = 8192;

    /// In the object's own frame. An empty path touches nothing.
    const Polygon& Path() const { return _path; }

    /// Throws, and keeps the old path, when the new one is flat, huge or not finite.
    void SetPath(Polygon path);

    bool OverlapPoint(glm::vec2 worldPoint) const;

    /// The nearest point of the area: `worldPoint` itself when it lies inside.
    glm::vec2 ClosestPoint(glm::vec2 worldPoint) const;

    Shape ShapeAt(glm::vec2 scale) const override;

private:
    const Region& Area() const;

    Polygon _path;
    mutable std::optional<Region> _area; ///< Worked out when first needed.
};

} // namespace engine
