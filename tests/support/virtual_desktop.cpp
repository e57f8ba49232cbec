/*
 * Starts an Xvfb server as a child process, learns its display number from its output and operates
 * the game's window there. The constructor needs that number first, because the name made from it
 * tells xdotool and Xlib which server to reach. `AwaitWindow` must succeed before `Click` and
 * `CloseWindow`, which use the window that it stores.
 */
#include "support/virtual_desktop.h"

#include <memory>
#include <sstream>
#include <stdexcept>

#include <X11/Xlib.h>

#include "engine/base/parse_number.h"

namespace support {
namespace {

/// The server reports its number on a line of its own, perhaps after warnings.
std::optional<unsigned long> NumberIn(const std::string& output) {
    std::istringstream lines(output);
    // A last line without its newline sets eof and is left for a later try, so "12" is not taken
    // while "123" is still being written.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (const auto number = engine::ParseNumber<unsigned long>(line)) {
            return number;
        }
    }
    return std::nullopt;
}

} // namespace

// With -displayfd the server picks a free display itself and writes its number to descriptor 1,
// its standard output. With -noreset it carries on when its last client leaves, as each xdotool
// run does.
VirtualDesktop::VirtualDesktop()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1100x24"}) {
    if (!Eventually([&] { return NumberIn(_server.Output()).has_value(); })) {
        throw std::runtime_error("Xvfb did not start: " + _server.Output());
    }
    _name = ":" + std::to_string(*NumberIn(_server.Output()));
}

bool VirtualDesktop::AwaitWindow() {
    return Eventually([&] {
        // A failed search and one without a match both become 0, which stands for no window.
        _window =
            NumberIn(Operate({"search", "--onlyvisible", "--name", "^Unfasten$"}).value_or("")).value_or(0);
        return _window != 0;
    });
}

void VirtualDesktop::Click(glm::ivec2 point) const {
    Operate({"mousemove", "--window", std::to_string(_window), std::to_string(point.x),
             std::to_string(point.y), "click", "1"});
}

void VirtualDesktop::CloseWindow() const {
    // Closing the display on return also sends what Xlib has buffered, which includes the event
    // below.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(_name.c_str()), XCloseDisplay);
    if (!display) {
        throw std::runtime_error("Cannot reach the display " + _name);
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = _window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), _window, False, NoEventMask, &event);
}

std::optional<std::string> VirtualDesktop::Operate(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    ChildProcess tool(std::move(words), {Variable()});
    return tool.Wait() == 0 ? std::optional(tool.Output()) : std::nullopt;
}

} // namespace support
