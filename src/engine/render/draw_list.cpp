/*
 * Collects a frame's commands in the order of the calls, leaving out what would not show. Cutouts
 * and text go into stores shared by the whole list, and a command refers to its part by a `Slice`,
 * which stays right when a store moves its memory to grow.
 */
#include "engine/render/draw_list.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

bool CanBeSeen(const Affine& placement, glm::vec2 size, const Color& color) {
    // Zero when the placement is squashed flat; a mirrored one gives a negative area and is kept.
    // The sum below lets one test catch NaN or infinity in the area or the origin.
    const float area = placement.Determinant() * size.x * size.y;
    return color.a > 0 && size.x > 0 && size.y > 0 && area != 0 &&
           std::isfinite(area + placement.origin.x + placement.origin.y);
}

Slice SliceOf(std::size_t start, std::size_t count) {
    return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(count)};
}

} // namespace

void DrawList::AddSprite(SpriteCommand command, std::span<const Cutout> cutouts) {
    if (command.sprite && command.fill > 0 && CanBeSeen(command.placement, command.size, command.tint)) {
        // Taken before the append, so it starts at the old end: 2 cutouts added to 3 get {3, 2}.
        command.cutouts = SliceOf(_cutouts.size(), cutouts.size());
        _cutouts.insert(_cutouts.end(), cutouts.begin(), cutouts.end());
        _commands.emplace_back(std::move(command));
    }
}

void DrawList::AddRectangle(const RectangleCommand& command) {
    if (CanBeSeen(command.placement, command.size, command.color)) {
        _commands.emplace_back(command);
    }
}

void DrawList::AddText(TextCommand command, std::string_view text) {
    // The text's extent is not known here, so the font size serves for both sides.
    if (!text.empty() && CanBeSeen(command.placement, glm::vec2(command.fontSize), command.color)) {
        command.text = SliceOf(_text.size(), text.size());
        _text += text;
        _commands.emplace_back(command);
    }
}

void DrawList::Clear() {
    _commands.clear();
    _cutouts.clear();
    _text.clear();
}

std::span<const Cutout> DrawList::CutoutsOf(const SpriteCommand& command) const {
    // The command must come from this list, and the span holds only until the next addition or
    // `Clear`.
    return std::span(_cutouts).subspan(command.cutouts.start, command.cutouts.count);
}

std::string_view DrawList::TextOf(const TextCommand& command) const {
    return std::string_view(_text).substr(command.text.start, command.text.count);
}

} // namespace engine
