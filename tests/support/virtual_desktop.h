#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "support/child_process.h"

namespace support {

/// An X server of its own, on which the real program can be run and operated.
class VirtualDesktop {
public:
    VirtualDesktop();

    /// The display's name, such as ":3".
    const std::string& Name() const { return _name; }

    /// "DISPLAY=...", for a `ChildProcess`.
    std::string Variable() const { return "DISPLAY=" + _name; }

    /// Waits for the game's window to show, and answers whether it did. The actions below are on that window.
    bool AwaitWindow();

    /// A click of the left button, in the window's pixels.
    void Click(glm::ivec2 point) const;

    /// Asks as a window manager does when the close button is pressed.
    void CloseWindow() const;

private:
    /// Runs xdotool; none when it fails.
    std::optional<std::string> Operate(std::vector<std::string> words) const;

    ChildProcess _server;
    std::string _name;
    unsigned long _window = 0;
};

} // namespace support
