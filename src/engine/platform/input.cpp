#include "engine/platform/input.h"

#include <algorithm>

namespace engine {
namespace {

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

std::span<const Touch> Input::Touches() const {
    return _capturedAtFrameStart || _capture.IsHeld() ? std::span<const Touch>() : AllTouches();
}

void Input::BeginFrame() {
    _capturedAtFrameStart = _capture.IsHeld();
    _typed = _reportedText;
    _reportedText.clear();

    std::erase_if(_touches, IsLifted);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
    }
    auto report = _reported.begin();
    while (report != _reported.end() && Apply(*report)) {
        ++report;
    }
    _reported.erase(_reported.begin(), report);
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (report.phase == TouchPhase::Began) {
            _touches.push_back(report);
        }
        return true;
    }
    if (touch->phase == TouchPhase::Began || IsLifted(*touch)) {
        return false;
    }
    *touch = report;
    return true;
}

} // namespace engine
