#pragma once

#include <glm/vec2.hpp>

#include "engine/base/worker_threads.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

// The steps that make a sprite's picture. Clear pixels keep the colour of their neighbours throughout, so
// that filtering brings no dark fringe into an edge.

namespace engine {

/// The whole sprite, stretched to `size`. Throws when its SVG cannot be drawn.
Bitmap Rasterize(const Sprite& sprite, glm::ivec2 size);

/// The same into a bitmap of the size.
void Rasterize(const Sprite& sprite, Bitmap& bitmap);

/// A large sprite is rasterised in bands of rows, which a few threads can share. A size has as many bands
/// whichever way it is rasterised, so that each way gives the same pixels.
int BandsOf(glm::ivec2 size);

/// Band `band` of the sprite stretched to the bitmap's size, into those rows of it.
void RasterizeBand(const Sprite& sprite, int band, Bitmap& bitmap);

/// Fills `sliced` from `source`: `border` pixels on each side are copied, and what lies between is stretched.
/// A large one is shared out to the workers in bands of rows.
void NineSlice(const Bitmap& source, glm::ivec2 border, Bitmap& sliced, WorkerThreads& workers);

/// Clears `target` wherever `shape`, centred on a point of it, is opaque.
void CutOut(Bitmap& target, const Bitmap& shape, glm::vec2 center);

/// Makes `framed` a copy of `source` in a clear margin of one pixel, into which its edges fade when it is
/// drawn at an angle. No side is a power of two, for which a software driver would stall to compile more
/// shaders.
void AddMargin(const Bitmap& source, Bitmap& framed);

} // namespace engine
