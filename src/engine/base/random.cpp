/*
 * Draws numbers and points from one generator, so results depend on the order of calls.
 */
#include "engine/base/random.h"

#include <cmath>
#include <numbers>

namespace engine {

int Random::Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(_generator);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, std::uniform_real_distribution<float>()(_generator));
}

glm::vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * std::numbers::pi_v<float>);
    // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the circle.
    return std::sqrt(Range(0.0F, 1.0F)) * glm::vec2(std::cos(angle), std::sin(angle));
}

} // namespace engine
