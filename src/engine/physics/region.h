#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/affine.h"
#include "engine/physics/polygon.h"

namespace engine {

/// The area that one path fills by the even-odd rule. The path may reach its holes through slits of no width:
/// they leave no trace here.
class Region {
public:
    static constexpr std::size_t kMostPieceCorners = 8;

    explicit Region(std::span<const glm::vec2> path);

    bool Contains(glm::vec2 point) const;

    /// The point nearest to `point` on an edge of the region, when that is laid down by `placement`.
    /// Infinitely far away for an empty region.
    glm::vec2 ClosestOnBoundary(const Affine& placement, glm::vec2 point) const;

    /// Cuts the region, scaled by `scale`, into few convex counter-clockwise pieces. Slivers, which a solver
    /// cannot work with, are left out.
    std::vector<Polygon> ConvexPieces(glm::vec2 scale) const;

private:
    std::vector<Polygon> _boundaries;
};

} // namespace engine
