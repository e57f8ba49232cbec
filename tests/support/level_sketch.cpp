/*
 * Builds level data in code. The constructor lays out the board, and `Bar` derives each bar from
 * two board holes, so the holes must be there first. `Bar` returns the sketch, so calls can be
 * chained.
 */
#include "support/level_sketch.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace support {

LevelSketch::LevelSketch(std::vector<glm::vec2> holes, std::vector<int> screws) {
    board = {.isStatic = true, .layer = 0, .size = {12, 14}, .holes = std::move(holes)};
    screwPosIndex = std::move(screws);
    windDir = 1;
}

LevelSketch& LevelSketch::Bar(int firstHole, int secondHole, int layer) {
    constexpr float kWidth = 1.3F;
    // `at` throws if there is no such hole.
    const glm::vec2 first = board.holes.at(firstHole);
    const glm::vec2 span = board.holes.at(secondHole) - first;
    const float length = glm::length(span);
    // Holes at (0, 0) and (3, 4) give a length of 5: centre (1.5, 2), about 53.1 degrees, size 6.3
    // by 1.3, and bar holes at -2.5 and 2.5.
    bars.push_back({.layer = layer,
                    .position = first + span / 2.0F,
                    .zRotation = glm::degrees(std::atan2(span.y, span.x)),
                    .size = {length + kWidth, kWidth},
                    .holes = {{-length / 2, 0}, {length / 2, 0}}});
    return *this;
}

} // namespace support
