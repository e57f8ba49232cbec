/*
 * Turns reports that arrive at any time into one steady picture per frame. `BeginFrame` drops
 * lifted fingers and their claims, ages the rest, applies queued reports through `Apply`, and then
 * rebuilds the unclaimed list.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

std::span<const Touch> Input::Touches() const {
    // The flag from the frame's start keeps touches hidden after a hold is released mid-frame.
    return _capturedAtFrameStart || _capture.IsHeld() ? std::span<const Touch>() : _unclaimed;
}

void Input::Claim(int fingerId) {
    if (std::ranges::find(_claimed, fingerId) == _claimed.end()) {
        _claimed.push_back(fingerId);
    }
    std::erase_if(_unclaimed, [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
}

void Input::BeginFrame() {
    _capturedAtFrameStart = _capture.IsHeld();
    _typed = _reportedText;
    _reportedText.clear();

    std::erase_if(_touches, IsLifted);
    const auto isLifted = [this](int fingerId) {
        return std::ranges::find(_touches, fingerId, &Touch::fingerId) == _touches.end();
    };
    // Must run before new reports are applied, or a finger that comes down again would inherit its
    // old claim.
    std::erase_if(_claimed, isLifted);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
    }
    auto report = _reported.begin();
    // Stops at the first report that must wait, which keeps the order across all fingers.
    while (report != _reported.end() && Apply(*report)) {
        ++report;
    }
    _reported.erase(_reported.begin(), report);

    _unclaimed.clear();
    std::ranges::copy_if(_touches, std::back_inserter(_unclaimed), [this](const Touch& touch) {
        return std::ranges::find(_claimed, touch.fingerId) == _claimed.end();
    });
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (report.phase == TouchPhase::Began) {
            _touches.push_back(report);
        }
        return true;
    }
    // A press and lift reported together show as `Began` now and `Ended` next frame. Several moves
    // merge into the last.
    if (touch->phase == TouchPhase::Began || IsLifted(*touch)) {
        return false;
    }
    *touch = report;
    return true;
}

} // namespace engine
