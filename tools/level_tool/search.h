#pragma once

#include "support/solution.h"

namespace level_tool {

struct SearchResult {
    bool found = false;
    /// Or, if none was found, the line of play that came nearest.
    support::Solution solution;
    /// Moves tried on the way, a rough measure of the level's difficulty.
    int tries = 0;
};

/// Looks for moves that win the level under each of the first `seedCount` seeds, trying at most `budget`
/// moves. It keeps as much of `start` as works.
SearchResult Solve(int level, const support::Solution& start, int seedCount, int budget);

/// Whether the solution wins the level under one seed.
bool Wins(int level, const support::Solution& solution, int seed);

} // namespace level_tool
