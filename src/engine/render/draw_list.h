#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/affine.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

// Every command is laid out in design pixels around its own origin, y up, and its `placement` takes those to
// the world. Under a canvas that is simply `LocalToWorld()`; elsewhere it is `InPixels(LocalToWorld())`.

/// Turns a placement of world units into one of design pixels.
inline Affine InPixels(const Affine& placement) {
    return {placement.xAxis / kPixelsPerUnit, placement.yAxis / kPixelsPerUnit, placement.origin};
}

/// A stretch of one of a `DrawList`'s own stores.
struct Slice {
    std::uint32_t start = 0;
    std::uint32_t count = 0;

    bool operator==(const Slice&) const = default;
};

/// A shape that is cut out of a sprite: wherever `shape` is opaque.
struct Cutout {
    SharedSprite shape;
    glm::vec2 center{0, 0}; ///< From the centre of the sprite that is cut.
    glm::vec2 size{0, 0};

    bool operator==(const Cutout&) const = default;
};

/// A sprite centred on the origin, stretched or nine-sliced to `size`.
struct SpriteCommand {
    SharedSprite sprite;
    Affine placement;
    glm::vec2 size{0, 0};
    Color tint;
    float fill = 1;        ///< The part that is shown, from the left.
    bool fleeting = false; ///< Never worth a picture at its exact scale, like a particle.
    Slice cutouts;         ///< Set by the list.

    bool operator==(const SpriteCommand&) const = default;
};

/// A solid rectangle centred on the origin.
struct RectangleCommand {
    Affine placement;
    glm::vec2 size{0, 0};
    Color color;

    bool operator==(const RectangleCommand&) const = default;
};

enum class TextAlignment { Left, Center, Right };

/// Lines of text, centred vertically on the origin. They start, are centred or end at the origin's x.
struct TextCommand {
    Affine placement;
    float fontSize = 0;
    Color color;
    TextAlignment alignment = TextAlignment::Center;
    Slice text; ///< Set by the list.

    bool operator==(const TextCommand&) const = default;
};

using DrawCommand = std::variant<SpriteCommand, RectangleCommand, TextCommand>;

/// What a frame shows, back to front, as plain data: two equal lists give the same picture.
/// What could not be seen is not added. A cleared list keeps its memory.
class DrawList {
public:
    /// @name Where the world is on the screen, and what shows where nothing is drawn.
    /// @{
    glm::ivec2 screenSize{0, 0};
    Affine worldToScreen;
    Color background;
    /// @}

    void AddSprite(SpriteCommand command, std::span<const Cutout> cutouts = {});
    void AddRectangle(const RectangleCommand& command);

    /// `text` is UTF-8, with '\n' between its lines.
    void AddText(TextCommand command, std::string_view text);

    void Clear();

    std::span<const DrawCommand> Commands() const { return _commands; }
    std::span<const Cutout> CutoutsOf(const SpriteCommand& command) const;
    std::string_view TextOf(const TextCommand& command) const;

    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> _commands;
    std::vector<Cutout> _cutouts;
    std::string _text;
};

} // namespace engine
