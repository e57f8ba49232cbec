#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace GameHelper {

inline glm::vec2 ToFloat2(glm::vec2 vector) {
    return vector;
}

/// Drops z.
inline glm::vec2 ToFloat2(glm::vec3 vector) {
    return {vector.x, vector.y};
}

/// Turns `vector` counter-clockwise by `angle` degrees.
glm::vec2 RotateVector(glm::vec2 vector, float angle);

} // namespace GameHelper
