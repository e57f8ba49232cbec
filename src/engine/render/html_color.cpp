/*
 * Turns an HTML colour into a Color. A leading # sends the rest through InFull, which brings it to
 * eight hex digits, then to ParseDigits; other text is looked up by name in lower case. What fits
 * neither way gives nullopt.
 */
#include "engine/render/html_color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/base/unicode.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr auto kNamedColors = std::to_array<NamedColor>({
    {"aqua", 0x00FFFF},   {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000},   {"orange", 0xFFA500},  {"pink", 0xFFC0CB},
    {"purple", 0x800080}, {"red", 0xFF0000},     {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
});

/// Spells any of the four forms out as RRGGBBAA.
std::string InFull(std::string_view digits) {
    // Short forms double each digit: F80 becomes FF8800, and then FF8800FF with full alpha. Wrong
    // lengths pass through here and are refused by ParseDigits.
    const std::size_t repeats = digits.size() <= 4 ? 2 : 1;
    std::string full;
    for (const char digit : digits) {
        full.append(repeats, digit);
    }
    return full.size() == 6 ? full + "FF" : full;
}

std::optional<Color> ParseDigits(std::string_view digits) {
    const std::string full = InFull(digits);
    const char* const end = full.data() + full.size();
    std::uint32_t rgba = 0;
    // Parsing must end at the last digit, or 12345G would pass as a shorter number.
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    // The low byte is alpha, so 80 gives 128 / 255, about 0.5.
    return Color::Hex(rgba >> 8U, static_cast<float>(rgba & 0xFFU) / 255);
}

} // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    const auto named = std::ranges::find(kNamedColors, ToLower(text), &NamedColor::name);
    return named != kNamedColors.end() ? std::optional(Color::Hex(named->rgb)) : std::nullopt;
}

} // namespace engine
