#pragma once

#include "engine/base/event.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

/// A number that the player sets by dragging along the width of the rectangle.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;

    /// Optional: an image that is filled up to the value, and a child that is moved to it.
    Ref<Image> fill;
    Ref<RectTransform> handle;

    Event<float> onValueChanged;

    float Value() const { return _value; }

    /// Clamps `value` to the range, and raises `onValueChanged` when the result is new.
    void SetValue(float value);

private:
    void Start() override;
    void OnHold(glm::vec2 localPoint) override;
    void ShowValue() const;

    float _value = 0;
};

} // namespace engine
