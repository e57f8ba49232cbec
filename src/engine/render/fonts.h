#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/base/facility.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Sets text in Quicksand Bold, and what that lacks in the system's closest fonts. Needs no window; fonts are
/// opened when first needed. Text is UTF-8, with '\n' between its lines. Main thread only.
class Fonts : public Facility<Fonts> {
public:
    /// The height of a line, in font sizes. Capital letters are centred in it.
    static constexpr float kLineHeight = 1.25F;

    Fonts();
    ~Fonts();

    /// The width of the longest line and the height of all, in the unit of `fontSize`, to which both are
    /// proportional. Too slow for every frame: measure when the text changes.
    glm::vec2 Measure(std::string_view text, float fontSize);

    /// `text` with its lines broken to be no wider than `width`: at spaces, or between the characters of a
    /// script that has none. A word that is too long stays whole.
    std::string Wrap(std::string_view text, float fontSize, float width);

    /// White text on a clear ground, as wide as its longest line, centred vertically.
    Bitmap Render(std::string_view text, float fontSize, TextAlignment alignment);

private:
    class Faces;

    Faces& OpenFaces();

    std::unique_ptr<Faces> _faces;
};

} // namespace engine
