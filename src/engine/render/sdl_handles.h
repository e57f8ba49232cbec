#pragma once

// For the engine's own sources only: it brings in SDL.

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/render/bitmap.h"

namespace engine {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a handle of a C library.
template <class T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// The layout of a `Pixel`. Mesa copies a texture of this order as it is, and converts one of blue, green
/// and red at a tenth of the speed.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Passes on what an SDL call has made, or throws with SDL's reason.
template <class T>
T* Checked(T* made, const char* what) {
    if (made == nullptr) {
        ThrowSdlError(what);
    }
    return made;
}

/// A surface that shares the bitmap's pixels.
inline SurfaceHandle SurfaceOver(Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.Size();
    return SurfaceHandle(Checked(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Row(0), size.x, size.y, SDL_BITSPERPIXEL(kPixelFormat),
                                           bitmap.Pitch(), kPixelFormat),
        "Cannot create a surface"));
}

} // namespace engine
