/*
 * Draws a sprite, or a plain tinted rectangle without one, showing only the filled share of its
 * width.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0F, 1.0F);
}

void Image::Draw(DrawList& list, const Frame& frame) const {
    const float fill = _fillAmount;
    if (sprite) {
        list.AddSprite({.sprite = sprite,
                        .placement = frame.placement,
                        .size = frame.size,
                        .tint = frame.tint,
                        .fill = fill});
        return;
    }
    // Keeps the left edge in place: width 200 at fill 0.25 gives origin -75 and width 50, so it
    // spans -100 to -50.
    const Affine toFilledPart{.origin = {frame.size.x * (fill - 1) / 2, 0}};
    list.AddRectangle({frame.placement * toFilledPart, {frame.size.x * fill, frame.size.y}, frame.tint});
}

} // namespace engine
