#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

#include "engine/base/facility.h"

namespace engine {

/// The game's source of chance; the same seed gives the same game. Main thread only.
class Random : public Facility<Random> {
public:
    explicit Random(std::uint32_t seed) : _generator(seed) {}

    /// A whole number from `min` up to but not including `max`; `min` when there is none.
    int Range(int min, int max);

    /// A number from `min` to `max`.
    float Range(float min, float max);

    glm::vec2 InsideUnitCircle();

private:
    std::mt19937 _generator;
};

} // namespace engine
