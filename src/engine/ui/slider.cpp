/*
 * Keeps a number in a range, sets it from drags and shows it through a fill and a handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    // Stays defined when `minValue` exceeds `maxValue`, unlike `std::clamp`, and then gives
    // `minValue`.
    const float clamped = std::max(minValue, std::min(value, maxValue));
    if (clamped != _value) {
        _value = clamped;
        ShowValue();
        onValueChanged.Raise(_value);
    }
}

void Slider::Start() {
    SetValue(_value);
    // SetValue shows nothing when the value is unchanged, so the first display is forced here.
    ShowValue();
}

void Slider::OnHold(glm::vec2 localPoint) {
    const auto track = Owner().GetComponent<RectTransform>().LocalBounds();
    // On a track 200 wide centred at 0, x = 50 gives 0.75.
    SetValue(std::lerp(minValue, maxValue, (localPoint.x - track.centre.x) / track.size.x + 0.5F));
}

void Slider::ShowValue() const {
    const float fraction = maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0;
    if (fill) {
        fill->SetFillAmount(fraction);
    }
    if (handle) {
        const auto track = Owner().GetComponent<RectTransform>().LocalBounds();
        handle->SetAnchoredPosition(track.centre + glm::vec2((fraction - 0.5F) * track.size.x, 0));
    }
}

} // namespace engine
