#pragma once

#include <cstddef>
#include <random>

#include "support/puzzle_driver.h"
#include "support/solution.h"

namespace support {

/// Plays one shipped level with the inexactness of a person. The seed decides the wind, where the level
/// leaves it to chance (even seeds left, odd ones right), and from seed 2 on it lengthens every wait by up to
/// 2 s.
class LevelPlayer : public PuzzleDriver {
public:
    LevelPlayer(int level, int seed);

    static bool HasWon() { return State() == GameState::Complete; }
    static int HoleCount() { return static_cast<int>(Puzzle().LevelData().board.holes.size()); }

    /// Whether the hole carries a rewarded-hole marker, which a solution must not need.
    static bool IsMarked(int hole);

    /// Whether the board hole shows through one of the bar's own.
    static bool IsInLine(const PlayBar& bar, int hole);

    /// Taps both holes, and starts the wait that follows. Answers false if the game refuses.
    bool MakeMove(int from, int to);

    /// Waits until the bars have come to rest, within reason, and answers the seconds since the move.
    float WaitForCalm();

    /// Waits until `seconds` and this seed's hesitation have passed since the move.
    void FinishWait(float seconds);

    /// Plays from the start, and answers the number of the first move that is refused or uses a marked hole,
    /// or else the number of moves.
    std::size_t Play(const Solution& solution);

    /// Whether the level, left alone for a while after the load, stays as it was built.
    bool StaysAtRest();

private:
    void WaitFrames(int count);

    bool _hesitates;
    std::mt19937 _chance;
    int _framesSinceMove = 0;
};

} // namespace support
