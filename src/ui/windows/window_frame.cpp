/*
 * Makes each window from its template on first opening, then reuses it, setting its properties
 * anew before every opening.
 */
#include "ui/windows/window_frame.h"

#include <stdexcept>

#include "engine/io/resources.h"

void WindowFrame::OpenWindow(const std::string& screenId) {
    // Indexing adds an empty reference for a new name. It stays there if Create throws, so the
    // next call tries again and CloseAllWindows has to test each reference.
    engine::Ref<WindowController>& window = _windows[screenId];
    if (!window) {
        window = Create(screenId);
    }
    window->OnPropertiesSet();
    window->_motion.Open();
}

void WindowFrame::CloseAllWindows() {
    for (const auto& [screenId, window] : _windows) {
        if (window && window->_motion.IsOpen()) {
            window->_motion.Close();
        }
    }
}

WindowController& WindowFrame::Create(const std::string& screenId) {
    const engine::Template* source = engine::Resources::Instance().FindTemplate(screenId);
    if (source == nullptr) {
        throw std::invalid_argument(fmt::format("There is no window named '{}'", screenId));
    }
    auto& window = engine::World::Instance().Instantiate(*source, &Owner()).GetComponent<WindowController>();
    window._motion.Attach(window.Owner(), *window.body, {.inRealTime = true});
    return window;
}
