/*
 * Counts a span of game time down each frame and shows the share that is left as the fill of an
 * image. `OnShow` sets up the span and its callback, and `Update` runs that callback once at the
 * end.
 */
#include "core/toolkit/time_valid.h"

#include <utility>

#include "engine/scene/time.h"

void TimeValid::OnShow(engine::Seconds duration, engine::Action callback) {
    _isEnd = false;
    _currentTime = duration;
    _maxTime = duration;
    _callback = std::move(callback);
}

void TimeValid::Awake() {
    if (!time && !Owner().Children().empty()) {
        time = Owner().Children().front()->FindComponent<engine::Image>();
    }
}

void TimeValid::Update() {
    if (_isEnd) {
        return;
    }
    // A span of zero takes the other branch at once, so it never becomes the divisor below.
    if (_currentTime > engine::Seconds::zero()) {
        _currentTime -= engine::Time::Instance().Delta();
        time->SetFillAmount(_currentTime / _maxTime);
    } else {
        _isEnd = true;
        // Taken out first, as it may start the next countdown.
        engine::RunIfSet(std::exchange(_callback, {}));
    }
}
