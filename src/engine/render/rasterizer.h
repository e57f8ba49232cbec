#pragma once

#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

// The steps that make a sprite's picture. Clear pixels keep the colour of their neighbours throughout, so
// that filtering brings no dark fringe into an edge.

namespace engine {

/// The whole sprite, stretched to `size`. Throws when its SVG cannot be drawn.
Bitmap Rasterize(const Sprite& sprite, glm::ivec2 size);

/// The same into a bitmap of the size.
void Rasterize(const Sprite& sprite, Bitmap& bitmap);

/// Fills `sliced` from `source`: `border` pixels on each side are copied, and what lies between is stretched.
void NineSlice(const Bitmap& source, glm::ivec2 border, Bitmap& sliced);

/// Clears `target` wherever `shape`, centred on a point of it, is opaque.
void CutOut(Bitmap& target, const Bitmap& shape, glm::vec2 center);

/// Makes `framed` a copy of `source` in a clear margin of one pixel, into which its edges fade when it is
/// drawn at an angle. No side is a power of two, for which a software driver would stall to compile more
/// shaders.
void AddMargin(const Bitmap& source, Bitmap& framed);

} // namespace engine
