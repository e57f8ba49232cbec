#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text that never leaves its rectangle: it is centred vertically, and shrinks when it would not fit.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}) : text(std::move(text)) {}

    /// UTF-8, with '\n' between its lines.
    std::string text;

    /// The size at which it is drawn when there is room, in canvas units.
    float fontSize = 28;

    TextAlignment alignment = TextAlignment::Center;

    /// Breaks lines that are too long before it shrinks.
    bool wraps = false;

    /// The colour of a copy that lies behind the text and a little lower.
    std::optional<Color> shadow;

    void Draw(DrawList& list, const Frame& frame) const override;

private:
    /// Measuring is slow, so the result is kept with what it was worked out from.
    struct Layout {
        std::string source;
        glm::vec2 room{0, 0};
        float wishedSize = 0;
        bool wrapped = false;

        std::string lines;
        float fontSize = 0;
    };

    const Layout& FitInto(glm::vec2 room) const;

    mutable Layout _layout;
};

} // namespace engine
