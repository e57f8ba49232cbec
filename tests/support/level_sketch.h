#pragma once

#include <vector>

#include "gameplay/level_data.h"

namespace support {

/// A level for a test, on a board at the origin, with the wind to the right.
struct LevelSketch : LevelData {
    /// The board holes, as world points, and the ones that start with a screw.
    LevelSketch(std::vector<glm::vec2> holes, std::vector<int> screws);

    /// Adds a straight bar with a hole over each of two board holes.
    LevelSketch& Bar(int firstHole, int secondHole, int layer = 1);
};

} // namespace support
