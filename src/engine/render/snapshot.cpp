/*
 * Draws the scene into a bitmap through SDL's software renderer, and separately packs a bitmap
 * into PNG bytes.
 */
#include "engine/render/snapshot.h"

#include <SDL_image.h>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"

namespace engine {

Bitmap TakeSnapshot() {
    DrawList list;
    Renderer::Instance().Collect(list);
    Bitmap bitmap(list.screenSize);
    // The surface borrows the bitmap's pixels and the renderer draws on the surface, so all
    // painting lands in `bitmap` itself. As locals they are released in reverse order, the
    // renderer before its surface.
    const SurfaceHandle surface = SurfaceOver(bitmap);
    const RendererHandle renderer(
        Checked(SDL_CreateSoftwareRenderer(surface.get()), "Cannot draw in memory"));
    Painter painter(*renderer);
    do {
        painter.Paint(list);
        // SDL may queue draw calls; the flush makes them reach the pixels.
        SDL_RenderFlush(renderer.get());
    } while (painter.CanImprove());
    return bitmap;
}

std::string EncodePng(Bitmap bitmap) {
    // Room for pixels that do not compress at all, and for the format's own bytes.
    constexpr std::size_t kHeaderRoom = 4096;
    std::string png(2 * bitmap.Bytes() + kHeaderRoom, '\0');
    const Handle<SDL_RWops, SDL_RWclose> writer(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (IMG_SavePNG_RW(SurfaceOver(bitmap).get(), writer.get(), 0) != 0) {
        ThrowSdlError("Cannot encode a picture");
    }
    // The write position is the number of bytes encoded; the unused room after it is cut off.
    png.resize(SDL_RWtell(writer.get()));
    return png;
}

} // namespace engine
