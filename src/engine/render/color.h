#pragma once

#include <cstdint>

namespace engine {

/// Channels from 0 to 1, not premultiplied. The default, opaque white, leaves a tinted picture as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// This colour at a fraction of its own opacity.
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }

    bool operator==(const Color&) const = default;
};

} // namespace engine
