/*
 * Turns the device's touches into world points and raises one event per group of phases. Starts
 * and ends go out from Update, drags from FixedUpdate; when the time scale is below 0.01, Update
 * sends the drags as well.
 */
#include "gameplay/input_manager.h"

#include <algorithm>

#include "engine/scene/time.h"

using engine::TouchPhase;

namespace {

/// Below this time scale physics steps are too rare to carry a drag.
constexpr float kStandstillScale = 0.01F;

} // namespace

void InputManager::Update() {
    Publish(OnTouchDown, {TouchPhase::Began});
    Publish(OnTouchEnd, {TouchPhase::Ended, TouchPhase::Canceled});
    if (engine::Time::Instance().Scale() < kStandstillScale) {
        Publish(OnTouchDrag, {TouchPhase::Moved});
    }
}

void InputManager::FixedUpdate() {
    Publish(OnTouchDrag, {TouchPhase::Moved});
}

void InputManager::Publish(const TouchEvent& event, std::initializer_list<TouchPhase> phases) {
    _touches.clear();
    for (const engine::Touch& touch : engine::Input::Instance().Touches()) {
        if (std::ranges::find(phases, touch.phase) != phases.end()) {
            _touches.push_back({mainCam->ScreenToWorld(touch.position), touch.fingerId});
        }
    }
    // Listeners can count on at least one touch.
    if (!_touches.empty()) {
        event.Raise(_touches);
    }
}
