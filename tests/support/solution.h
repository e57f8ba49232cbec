#pragma once

#include <filesystem>
#include <vector>

#include <boost/describe/class.hpp>

namespace support {

/// A screw taken from one board hole to another.
struct Move {
    int from = 0;
    int to = 0;
    /// Seconds to wait afterwards.
    float wait = 0;
};
BOOST_DESCRIBE_STRUCT(Move, (), (from, to, wait))

/// The moves that win a level, as kept in tests/solutions.
struct Solution {
    std::vector<Move> moves;

    static std::filesystem::path PathOf(int level);

    /// Throws when the level has no solution file, or a malformed one.
    static Solution Load(int level);

    /// How long an unhurried person takes over it, taps included.
    float HumanSeconds() const;
};
BOOST_DESCRIBE_STRUCT(Solution, (), (moves))

/// The number of level files that the game ships.
int LevelCount();

} // namespace support
