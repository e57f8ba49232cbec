/*
 * Converts SDL events to touches in screen pixels, keeping in `_fingers` which SDL finger holds
 * which number from down to up.
 */
#include "engine/platform/pointer_events.h"

#include <algorithm>

namespace engine {

std::optional<Touch> PointerEvents::Translate(const SDL_Event& event, glm::vec2 windowPoints,
                                              glm::vec2 screenPixels) {
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        // Scales points to pixels: at 800x600 points and 1600x1200 pixels, a click at (100, 50)
        // lands on (200, 100).
        return Touch{0, phase, glm::vec2(x, y) * screenPixels / windowPoints};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                     event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        // A mouse moving without its left button held touches nothing.
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
            return std::nullopt;
        }
        return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event.tfinger, screenPixels);
    default:
        return std::nullopt;
    }
}

std::optional<Touch> PointerEvents::TranslateFinger(const SDL_TouchFingerEvent& event,
                                                    glm::vec2 screenPixels) {
    const bool begins = event.type == SDL_FINGERDOWN;
    const bool ends = event.type == SDL_FINGERUP;
    const std::optional<SDL_FingerID> finger = event.fingerId;
    // A new finger looks for an empty slot, a known one for its own. With 0 and 1 down, lifting 0
    // gives the next finger 0 again.
    auto* slot = std::find(_fingers.begin(), _fingers.end(), begins ? std::nullopt : finger);
    // An eleventh finger finds no slot, so its later moves and lift are dropped too.
    if (slot == _fingers.end()) {
        return std::nullopt;
    }
    *slot = ends ? std::nullopt : finger;
    const TouchPhase phase = begins ? TouchPhase::Began : ends ? TouchPhase::Ended : TouchPhase::Moved;
    // SDL gives finger positions as shares from 0 to 1, so no window size is needed.
    return Touch{static_cast<int>(slot - _fingers.begin()), phase,
                 glm::vec2(event.x, event.y) * screenPixels};
}

} // namespace engine
