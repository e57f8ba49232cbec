/*
 * Checks how SDL events become touches and application state. The first test feeds hand-made
 * events to one PointerEvents, whose finger numbers carry over from step to step. The second
 * pushes window events through SDL's own queue and reads Application after each pump.
 */
#include "engine/platform/window.h"

#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/platform/pointer_events.h"
#include "support/test_engine.h"

namespace engine {
namespace {

TEST(PointerEvents, TheMouseIsFingerZeroInPixelsAndFingersTakeTheLowestFreeNumber) {
    const auto mouse = [](Uint32 type, Uint8 button) {
        return SDL_Event{.button = {.type = type, .button = button, .x = 10, .y = 20}};
    };
    const auto motion = [](Uint32 held) {
        return SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .state = held, .x = 10, .y = 20}};
    };
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = id, .x = 0.125F, .y = 0.25F}};
    };
    using Seen = std::optional<std::pair<int, TouchPhase>>;
    // The steps build on one another: 70 takes finger 0 and 71 finger 1, and once 70 is lifted 72
    // gets the freed 0. An empty expectation means the event gives no touch, as for a move with no
    // button held or a finger already lifted.
    const std::pair<SDL_Event, Seen> steps[] = {
        {motion(0), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), {{0, TouchPhase::Began}}},
        {motion(SDL_BUTTON_LMASK), {{0, TouchPhase::Moved}}},
        {mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), {{0, TouchPhase::Ended}}},
        {finger(SDL_FINGERDOWN, 70), {{0, TouchPhase::Began}}},
        {finger(SDL_FINGERDOWN, 71), {{1, TouchPhase::Began}}},
        {finger(SDL_FINGERUP, 70), {{0, TouchPhase::Ended}}},
        {finger(SDL_FINGERMOTION, 70), {}},
        {finger(SDL_FINGERMOTION, 71), {{1, TouchPhase::Moved}}},
        {finger(SDL_FINGERDOWN, 72), {{0, TouchPhase::Began}}},
    };
    PointerEvents pointers;
    for (const auto& [event, expected] : steps) {
        const std::optional<Touch> touch = pointers.Translate(event, {80, 80}, {160, 160});
        EXPECT_EQ(touch ? Seen({touch->fingerId, touch->phase}) : Seen(), expected);
        // The mouse at 10, 20 is doubled by 160 / 80, and a finger's 0.125 and 0.25 of 160 come to
        // the same 20, 40, so one check serves both.
        EXPECT_TRUE(!touch || touch->position == glm::vec2(20, 40));
    }
}

TEST(Window, MinimisingPausesAndLosingTheFocusDoesNot) {
    // Set before the window is made, so that it opens without a real screen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window("Test");
    const support::TestEngine core;
    const Application& application = Application::Instance();
    const auto send = [&](Uint8 change) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
        window.PumpEvents();
    };

    send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(application.Focused() || application.IsPaused());
    send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(application.IsPaused());
    send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(application.IsPaused());
}

} // namespace
} // namespace engine
