#pragma once

#include <array>
#include <optional>

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include "engine/platform/input.h"

namespace engine {

/// Turns SDL's mouse and touch events into touches. The mouse is finger 0; a real finger takes the lowest
/// number that is free when it comes down.
class PointerEvents {
public:
    /// None for any other event. The mouse reports in window points, which on a dense screen are larger than
    /// its pixels.
    std::optional<Touch> Translate(const SDL_Event& event, glm::vec2 windowPoints, glm::vec2 screenPixels);

private:
    std::optional<Touch> TranslateFinger(const SDL_TouchFingerEvent& event, glm::vec2 screenPixels);

    std::array<std::optional<SDL_FingerID>, 10> _fingers;
};

} // namespace engine
