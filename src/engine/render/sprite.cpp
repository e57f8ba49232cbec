/*
 * Reads just enough of an SVG document to place and scale it: the attributes of the root's start
 * tag, found by plain text search rather than by an XML parser. The constructor turns them into a
 * size, a border and a view box, and remembers where the root's content begins. `SvgOfRows` later
 * puts a new start tag before that content to cut out a band of rows. `Load` goes through
 * `Resources`, while `Read` makes the sprite from the asset's text.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/io/resources.h"

namespace engine {
namespace {

constexpr float kLargestSide = 8192;

/// The value of an attribute in a start tag; empty when it has none.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The search starts at 1 so that there is a character before each match. That one must be
    // white space or a control character, or `width` would also be found inside `stroke-width`.
    for (auto at = tag.find(name, 1); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (tag[at - 1] <= ' ' && (rest.starts_with("=\"") || rest.starts_with("='"))) {
            // The value ends at the same kind of quote that opened it: for `="64"` the closing
            // quote is at 4, so two characters are taken from 2.
            return rest.substr(2, rest.find(rest[1], 2) - 2);
        }
    }
    return {};
}

/// 0 for anything but a usable length.
float Length(std::string_view text) {
    float value = 0;
    // Parsing stops at the first character that is not part of the number, so "64px" gives 64.
    // Text without a leading number leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value > 0 && value <= kLargestSide ? value : 0;
}

/// The four numbers of a view box, apart by spaces or commas; none when it holds anything else.
std::optional<glm::vec4> ViewBox(std::string_view text) {
    glm::vec4 box;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        // Separators are skipped before each number, and `at` then moves past it, so "0 0 64 32"
        // and "0,0,64,32" read alike.
        at = std::find_if(at, end, [](char c) { return c != ' ' && c != ','; });
        const auto [next, error] = std::from_chars(at, end, box[i]);
        if (error != std::errc() || !std::isfinite(box[i])) {
            return std::nullopt;
        }
        at = next;
    }
    // Only separators may follow the fourth number; "0 0 64 32px" is refused.
    const bool isRest = std::all_of(at, end, [](char c) { return c == ' ' || c == ','; });
    return isRest && box[2] > 0 && box[3] > 0 ? std::optional(box) : std::nullopt;
}

} // namespace

// The hash reads the member `_svg`, which is declared before `_fingerprint` and so already holds
// the moved text.
Sprite::Sprite(std::string name, std::string svg)
    : _name(std::move(name)), _svg(std::move(svg)), _fingerprint(std::hash<std::string>()(_svg)) {
    const std::size_t start = _svg.find("<svg");
    // When `start` is npos this search finds nothing either, so the one check below covers both a
    // missing root and an unclosed tag.
    const std::size_t end = _svg.find('>', start);
    if (end == std::string::npos) {
        throw std::runtime_error(fmt::format("The sprite '{}' is not an SVG document", _name));
    }
    const std::string_view root = std::string_view(_svg).substr(start, end - start);
    _contentStart = end + 1;
    _size = {Length(Attribute(root, "width")), Length(Attribute(root, "height"))};
    if (_size.x == 0 || _size.y == 0) {
        throw std::runtime_error(fmt::format("The sprite '{}' has no valid width and height", _name));
    }
    _border = Length(Attribute(root, "data-border"));
    const std::string_view viewBox = Attribute(root, "viewBox");
    if (viewBox.empty()) {
        _viewBox = {0, 0, _size};
    } else if (const auto box = ViewBox(viewBox)) {
        _viewBox = *box;
    } else {
        throw std::runtime_error(fmt::format("The sprite '{}' has no valid viewBox", _name));
    }
}

SharedSprite Sprite::Load(const std::string& name) {
    return Resources::Instance().Load<Sprite>(name);
}

SharedSprite Sprite::Read(const Resources& resources, const std::string& name) {
    auto svg = resources.Assets().Read("sprites/" + name + ".svg");
    return svg ? std::make_shared<const Sprite>(name, std::move(*svg)) : nullptr;
}

// With a view box 32 high drawn at 64 pixels, rows 16 to 32 start 8 below its top and span 8, in a
// document 16 pixels high. The content after the old start tag follows unchanged, with the root's
// closing tag.
std::string Sprite::SvgOfRows(glm::ivec2 pixels, int first, int last) const {
    // In double, the whole document's view box comes out as it went in.
    const auto along = [&](int rows) {
        return static_cast<float>(static_cast<double>(_viewBox.w) * rows / pixels.y);
    };
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{})",
                       pixels.x, last - first, _viewBox.x, _viewBox.y + along(first), _viewBox.z,
                       along(last - first), std::string_view(_svg).substr(_contentStart));
}

} // namespace engine
