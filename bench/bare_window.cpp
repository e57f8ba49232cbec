/*
 * Opens a window with an SDL renderer, fills one static texture of the window's size, and copies
 * it to the screen on each `DrawFrame`. The constructor throws with SDL's message if video, window
 * or renderer cannot be had.
 */
#include "bare_window.h"

#include <numeric>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

} // namespace

BareWindow::BareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &_window, &_renderer) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    std::vector<Uint32> pixels(std::size_t{kWidth} * kHeight);
    // Counts up from opaque black. The last of the 518,400 pixels is 0xFF07E8FF, so the alpha byte
    // stays full.
    std::iota(pixels.begin(), pixels.end(), 0xFF000000);
    _texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(_texture, nullptr, pixels.data(), kWidth * sizeof(Uint32));
}

BareWindow::~BareWindow() {
    // This frees the texture too, and has to come before the window that it draws to.
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareWindow::DrawFrame() {
    SDL_PumpEvents();
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

const char* BareWindow::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    return info.name;
}

} // namespace bench
