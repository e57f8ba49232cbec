/*
 * Drives an SDL window from one loop: pump events, run an engine frame, sleep until the next beat.
 * Events go through `State::Handle` to `Input`, `Application` and the painter, and each pump ends
 * by giving `Screen` the output size. Frames come back through `WindowDisplay`, which paints and
 * presents them. Both directions share `State`: events raise `hasLostContent` and a shown frame
 * lowers it, while `minimised` keeps frames from being drawn.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <malloc.h>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/pointer_events.h"
#include "engine/platform/screen.h"
#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize = Screen::kDefaultSize / 3;
constexpr int kIconSize = 128;

/// Keeps SDL's video running. SDL turns SIGINT and SIGTERM into a quit event meanwhile.
class Video {
public:
    Video() {
        // Left to choose, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
        // SDL would otherwise make mouse events out of touches as well, so one tap would arrive as
        // two kinds of event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window focus also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowSdlError("There is no display to open a window on");
        }
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Textures come and go with each level. Small blocks are kept for reuse, since fresh memory is slow to
/// touch; large ones stay out of the heap, which they would fragment.
void TuneAllocator() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Setting this also stops glibc from raising the threshold by itself as large blocks are
    // freed. Half a megabyte is 131,072 pixels of 4 bytes, so a 512 by 512 picture gets a mapping
    // of its own.
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 2);
    mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
#endif
}

/// The default size, or as much of it as the desktop has room for.
glm::ivec2 FirstSize() {
    constexpr int kTitleBarHeight = 48;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return Screen::kDefaultSize;
    }
    // The height decides and the width follows in the default proportions. Multiplying before
    // dividing keeps integer division from losing the ratio.
    const int height = std::clamp(room.h - kTitleBarHeight, kSmallestSize.y, Screen::kDefaultSize.y);
    return {height * Screen::kDefaultSize.x / Screen::kDefaultSize.y, height};
}

SDL_Window* CreateWindow(const std::string& title) {
    const glm::ivec2 size = FirstSize();
    // Hidden until there is a frame to show, so no empty window flashes up. With high DPI allowed,
    // the output in pixels can be larger than the window's size in points.
    constexpr Uint32 kFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, kFlags),
                   "Cannot open a window");
}

} // namespace

struct Window::State {
    State(const std::string& title, Sync sync)
        : window(CreateWindow(title)),
          renderer(Checked(
              SDL_CreateRenderer(window.get(), -1, sync == Sync::Monitor ? SDL_RENDERER_PRESENTVSYNC : 0),
              "Cannot draw in the window")),
          painter(*renderer) {
        TuneAllocator();
        SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    }

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);

    // The order of these members matters. Video must run before the window is made, the renderer
    // needs the window and the painter the renderer; destruction goes the other way.
    Video video;
    engine::Handle<SDL_Window, SDL_DestroyWindow> window;
    RendererHandle renderer;
    Painter painter;
    PointerEvents pointers;
    Hold minimised;
    bool hasAppeared = false;
    // True from the start, so the display counts as stale until its first frame.
    bool hasLostContent = true;
};

void Window::State::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
    case SDL_QUIT:
        Application::Instance().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    // A reset costs render targets their contents or textures their validity, so the painter
    // starts afresh and the frame has to be shown again.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        painter.ForgetTextures();
        hasLostContent = true;
        break;
    case SDL_TEXTINPUT:
        input.ReportText(event.text.text);
        break;
    case SDL_KEYDOWN:
        // SDL sends no text event for backspace, so it is passed on as a text of one character.
        // Key repeats arrive here too.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            input.ReportText({&Input::kBackspace, 1});
        }
        break;
    default:
        glm::ivec2 points{1, 1};
        // SDL places the mouse in window points while `Screen` counts pixels, so the translation
        // gets both sizes. On a display with a scale of 2, point 100 lies at pixel 200.
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        if (const auto touch = pointers.Translate(event, points, Screen::Instance().Size())) {
            input.Report(*touch);
        }
    }
}

void Window::State::HandleWindowEvent(const SDL_WindowEvent& event) {
    Application& application = Application::Instance();
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = application.HoldPaused();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A minimised window may come back maximised, so either event ends the hold.
        minimised.reset();
        hasLostContent = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        hasLostContent = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        application.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}

class Window::WindowDisplay final : public Display {
public:
    explicit WindowDisplay(State& state) : _state(state) {}

    void Show(const DrawList& frame) override {
        // A frame dropped here leaves `hasLostContent` alone, and being restored raises it anyway.
        if (_state.minimised) {
            return;
        }
        if (!std::exchange(_state.hasAppeared, true)) {
            SDL_ShowWindow(_state.window.get());
        }
        _state.painter.Paint(frame);
        SDL_RenderPresent(_state.renderer.get());
        _state.hasLostContent = false;
    }

    bool IsStale() const override { return _state.hasLostContent || _state.painter.CanImprove(); }

private:
    // Belongs to the `Window`, which must outlive this display.
    State& _state;
};

Window::Window(const std::string& title, Sync sync) : _state(std::make_unique<State>(title, sync)) {}

Window::~Window() = default;

std::unique_ptr<Display> Window::CreateDisplay() {
    return std::make_unique<WindowDisplay>(*_state);
}

void Window::SetIcon(const Sprite& icon) {
    Bitmap bitmap = Rasterize(icon, glm::ivec2(kIconSize));
    // SDL keeps its own copy of the icon, so the bitmap need only last for this call.
    SDL_SetWindowIcon(_state->window.get(), SurfaceOver(bitmap).get());
}

void Window::PumpEvents() {
    for (SDL_Event event{}; SDL_PollEvent(&event) != 0;) {
        _state->Handle(event);
    }
    glm::ivec2 pixels{0, 0};
    // Asked for after the events, so a resize among them reaches `Screen` before the next frame
    // runs.
    SDL_GetRendererOutputSize(_state->renderer.get(), &pixels.x, &pixels.y);
    Screen::Instance().SetSize(pixels);
}

void Window::Run(Engine& engine) {
    using Steady = std::chrono::steady_clock;
    const Application& application = Application::Instance();
    Steady::time_point due = Steady::now();
    // The pump before the first frame gives `Screen` its size, and a quit request ends the loop
    // before another frame starts.
    for (PumpEvents(); !application.IsQuitRequested(); PumpEvents()) {
        engine.RunFrame();

        // A late frame moves the beat, so that no burst of frames makes up for it.
        const auto period =
            Steady::duration(std::chrono::seconds(1)) / std::max(1, application.TargetFrameRate());
        // At 60 frames a second the period is about 16.7 ms. A frame due at 100 ms that ends at
        // 130 ms makes 130 the new beat, not 116.7, and the sleep returns at once.
        due = std::max(due + period, Steady::now());
        std::this_thread::sleep_until(due);
    }
    SDL_HideWindow(_state->window.get());
}

} // namespace engine
