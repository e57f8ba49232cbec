/*
 * Turns a listener's distance into a volume factor, by a linear or an inverse-distance curve that
 * `spatialBlend` mixes with full volume.
 */
#include "engine/audio/acoustics.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Acoustics::GainAt(float distance) const {
    distance = std::min(distance, maxDistance);
    // Beyond this return `minDistance < distance <= maxDistance` holds, so the linear divisor is
    // above zero.
    if (distance <= minDistance) {
        return 1;
    }
    const float gain = rolloffMode == AudioRolloffMode::Linear
                           ? (maxDistance - distance) / (maxDistance - minDistance)
                           : minDistance / distance;
    // With the default distances and rolloff, distance 4 gives a gain of 0.25, and a blend of 0.5
    // raises that to 0.625.
    return std::lerp(1.0F, gain, spatialBlend);
}

} // namespace engine
