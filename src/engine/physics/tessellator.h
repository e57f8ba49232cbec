#pragma once

#include <span>
#include <vector>

#include "engine/physics/polygon.h"

// Both functions read their polygons by the even-odd rule, accept ones that touch or cross themselves, and
// throw when the tessellator gives up.

namespace engine {

/// The lines that part the filled area from the empty one. An edge that is run twice is not among them.
std::vector<Polygon> TraceBoundaries(std::span<const Polygon> polygons);

/// Counter-clockwise triangles that cover the filled area. Neighbours share their corners exactly.
std::vector<Polygon> Triangulate(std::span<const Polygon> polygons);

} // namespace engine
