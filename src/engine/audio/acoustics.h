#pragma once

namespace engine {

/// How a sound fades between its least and its greatest distance.
enum class AudioRolloffMode {
    Logarithmic, ///< Half as loud at twice the distance.
    Linear,      ///< Down to silence.
};

/// Where and how a source sounds. The defaults leave a clip as it was recorded.
struct Acoustics {
    /// From -1 (left) to 1 (right).
    float stereoPan = 0;

    /// How much the distance from the listener counts, from 0 to 1.
    float spatialBlend = 0;

    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    /// In world units: a sound grows no louder within the first and no fainter beyond the second.
    float minDistance = 1;
    float maxDistance = 500;

    /// @name Kept with the source, but not sounded: the desktop mixer has no counterpart for them.
    /// @{
    int priority = 128; ///< 0 is the most important.
    float pitch = 1;
    float reverbZoneMix = 1;
    float dopplerLevel = 1;
    float spread = 0; ///< In degrees.
    /// @}

    /// The share of the volume that reaches a listener `distance` away.
    float GainAt(float distance) const;
};

} // namespace engine
