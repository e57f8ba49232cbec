#pragma once

#include <memory>
#include <string>

#include "engine/render/display.h"
#include "engine/render/sprite.h"

namespace engine {

class Engine;

/// The program's window: it shows the engine's frames and tells the engine what the player does.
/// Create it before the engine and destroy it after. It appears with its first frame.
///
/// The mouse's left button is finger 0. Minimising pauses the application; closing the window, SIGINT and
/// SIGTERM ask it to quit.
class Window {
public:
    /// Whether showing a frame waits for the monitor.
    enum class Sync { Monitor, None };

    /// Throws when there is no display.
    explicit Window(const std::string& title, Sync sync = Sync::Monitor);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// For the engine's `Host`.
    std::unique_ptr<Display> CreateDisplay();

    void SetIcon(const Sprite& icon);

    /// Passes on what has happened since the last call to `Input`, `Screen` and `Application`.
    void PumpEvents();

    /// Runs frames at the application's target rate until it is asked to quit.
    void Run(Engine& engine);

private:
    struct State;
    class WindowDisplay;

    std::unique_ptr<State> _state;
};

} // namespace engine
