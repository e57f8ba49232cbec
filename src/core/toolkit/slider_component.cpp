/*
 * Re-raises a slider's changes as its own event, with the value read back from the slider.
 */
#include "core/toolkit/slider_component.h"

void SliderComponent::Awake() {
    if (!slider) {
        slider = Owner().FindComponent<engine::Slider>();
    }
}

void SliderComponent::Start() {
    slider->onValueChanged.Add({*this, [this](float) { action.Raise(GetSliderValue()); }});
}
