#pragma once

#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched or nine-sliced over the rectangle; without one, a plain rectangle of `color`.
class Image : public Graphic {
public:
    explicit Image(SharedSprite sprite = nullptr) : sprite(std::move(sprite)) {}

    SharedSprite sprite;

    /// The part that is shown, from the left: 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Draw(DrawList& list, const Frame& frame) const override;

private:
    float _fillAmount = 1;
};

} // namespace engine
