#pragma once

namespace level_tool {

/// Whether a player who makes at most `moveCount` legal moves at random, letting the bars settle after each,
/// wins.
bool RandomPlayerWins(int level, int moveCount, int seed);

} // namespace level_tool
