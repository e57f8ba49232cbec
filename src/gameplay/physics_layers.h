#pragma once

#include <string_view>

/// The tag of a screw's object, by which bars and bombs tell it from another bar.
inline constexpr std::string_view kScrewTag = "Screw";

namespace PhysicsLayers {

inline constexpr int kDetector = 3;

/// A bar that a bomb has blown free meets only the detector, so that nothing catches it on its way down.
inline constexpr int kFalling = 5;

/// The name of the layer of screws and keys.
inline constexpr std::string_view kScrewName = "Screw";

/// The physics layer of a bar of the drawing layer `layer`; the board's drawing layer is 0.
constexpr int OfBar(int layer) {
    return layer + 6;
}

} // namespace PhysicsLayers
