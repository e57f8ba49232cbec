/*
 * Draws text shrunk as needed to fit its rectangle, over an optional shadow. Draw takes line
 * breaks and size from FitInto, which keeps its last result, and places each copy by the
 * alignment.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/fonts.h"

namespace engine {
namespace {

/// In font sizes.
constexpr float kShadowDrop = 0.07F;

/// Wrapped text shrinks in steps, since each size breaks its lines elsewhere.
constexpr float kWrapShrinkStep = 0.92F;
constexpr float kSmallestWrappedSize = 8;

float AnchorX(TextAlignment alignment, float width) {
    if (alignment == TextAlignment::Center) {
        return 0;
    }
    return alignment == TextAlignment::Left ? -width / 2 : width / 2;
}

} // namespace

void Text::Draw(DrawList& list, const Frame& frame) const {
    if (text.empty()) {
        return;
    }
    const Layout& layout = FitInto(frame.size);
    const auto add = [&](float drop, Color ink) {
        const Affine toAnchor{.origin = {AnchorX(alignment, frame.size.x), -drop}};
        list.AddText({.placement = frame.placement * toAnchor,
                      .fontSize = layout.fontSize,
                      .color = ink,
                      .alignment = alignment},
                     layout.lines);
    };
    if (shadow) {
        // Added first so that the text covers it; the tint's alpha fades both together.
        add(layout.fontSize * kShadowDrop, shadow->Faded(frame.tint.a));
    }
    add(0, frame.tint);
}

const Text::Layout& Text::FitInto(glm::vec2 room) const {
    Layout& layout = _layout;
    // Colour and alignment do not affect the layout, so they are not compared. Anything new that
    // does must be added here and to the stored key.
    if (layout.source == text && layout.room == room && layout.wishedSize == fontSize &&
        layout.wrapped == wraps) {
        return layout;
    }
    // Starts from the unbroken text at the wished size, which is all that text without wrapping
    // needs before the final scaling.
    layout = {text, room, fontSize, wraps, text, fontSize};

    Fonts& fonts = Fonts::Instance();
    while (wraps) {
        layout.lines = fonts.Wrap(text, layout.fontSize, room.x);
        // Sizes run 28, 25.76, 23.7 and so on until the lines fit the height or the size is 8 or
        // less.
        if (layout.fontSize <= kSmallestWrappedSize ||
            fonts.Measure(layout.lines, layout.fontSize).y <= room.y) {
            break;
        }
        layout.fontSize *= kWrapShrinkStep;
    }
    const glm::vec2 needed = fonts.Measure(layout.lines, layout.fontSize);
    // Catches lines that are still too wide or too tall, and never enlarges: 200 by 20 in a room
    // of 100 by 40 is halved.
    layout.fontSize *= std::min({1.0F, room.x / needed.x, room.y / needed.y});
    return layout;
}

} // namespace engine
