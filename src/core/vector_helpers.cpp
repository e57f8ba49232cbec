/*
 * Rotates a plane vector with the usual rotation matrix, after converting degrees to radians: (1,
 * 0) turned by 90 comes out as about (0, 1).
 */
#include "core/vector_helpers.h"

#include <cmath>

namespace GameHelper {

glm::vec2 RotateVector(glm::vec2 vector, float angle) {
    constexpr float kRadiansPerDegree = 0.017453292F;
    const double radians = angle * kRadiansPerDegree;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace GameHelper
