#pragma once

#include "engine/base/event.h"
#include "engine/ui/slider.h"

using FloatEvent = engine::Event<float>;

/// Passes on the changes of a slider, from its own first frame on.
class SliderComponent : public engine::Component {
public:
    /// The slider of the same object, unless a builder sets another.
    engine::Ref<engine::Slider> slider;

    FloatEvent action;

    void SetSliderValue(float value) const { slider->SetValue(value); }
    float GetSliderValue() const { return slider->Value(); }

private:
    void Awake() override;
    void Start() override;
};
