#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw std::invalid_argument("The time scale must be zero or more");
    }
    _scale = scale;
}

float Time::FixedStepFraction() const {
    return std::clamp(static_cast<float>(_unstepped / kFixedStep), 0.0F, 1.0F);
}

void Time::BeginFrame(Moment realNow, bool paused) {
    const Moment passed = std::min<Moment>(realNow - _realNow, kLongestFrame);
    const Moment scaled = paused ? Moment(0) : passed * _scale;
    ++_frame;
    _realNow = realNow;
    _unscaledDelta = passed;
    _delta = scaled;
    _now += scaled;
    _unstepped += scaled;
}

bool Time::TakeFixedStep() {
    // Without the slack, a frame of exactly two steps would now and then run one, and the next one three.
    constexpr Moment kSlack = kFixedStep / 100;
    if (_unstepped + kSlack < kFixedStep) {
        return false;
    }
    _unstepped -= kFixedStep;
    return true;
}

} // namespace engine
