#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// The scene as it is now, drawn in memory at the `Screen`'s size. It needs no window and runs no frame.
Bitmap TakeSnapshot();

/// The content of a PNG file.
std::string EncodePng(Bitmap bitmap);

} // namespace engine
