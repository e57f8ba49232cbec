#pragma once

#include <SDL.h>

namespace bench {

/// The least that a program can do to fill a window of the game's size, with the renderer that SDL prefers.
class BareWindow {
public:
    BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow();

    /// Copies one opaque texture over the window and presents it.
    void DrawFrame();

    const char* RendererName() const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
};

} // namespace bench
