/*
 * Plays one game with random legal moves in a child process and reports whether it was won. Each
 * turn surveys the board afresh, since the bars may have shifted, and the seed fixes both the game
 * and the choices.
 */
#include "level_tool/random_player.h"

#include <random>
#include <vector>

#include "level_tool/process.h"
#include "support/level_player.h"

namespace level_tool {
namespace {

using support::LevelPlayer;

/// Answers false when there is no legal move.
bool MoveAtRandom(LevelPlayer& player, std::mt19937& chance) {
    const GameController& puzzle = LevelPlayer::Puzzle();
    std::vector<int> screws;
    std::vector<int> freeHoles;
    for (int hole = 0; hole < LevelPlayer::HoleCount(); ++hole) {
        if (puzzle.IsHoleLocked(hole)) {
            continue;
        }
        if (puzzle.ScrewInHole(hole) != nullptr) {
            screws.push_back(hole);
        } else if (!puzzle.IsHoleCovered(hole)) {
            freeHoles.push_back(hole);
        }
    }
    // Also guards the remainders below, which would divide by zero on an empty list.
    if (screws.empty() || freeHoles.empty()) {
        return false;
    }
    const int from = screws[chance() % screws.size()];
    player.MakeMove(from, freeHoles[chance() % freeHoles.size()]);
    return true;
}

} // namespace

bool RandomPlayerWins(int level, int moveCount, int seed) {
    return InChildProcess([=] {
        // A player without a move waits a little for the wind to make one.
        constexpr int kPatience = 4;
        LevelPlayer player(level, seed);
        std::mt19937 chance(seed);
        // Only moves made count towards `moveCount`. Any move resets `idle`, so it takes four
        // turns in a row without one to give up.
        for (int moves = 0, idle = 0;
             moves < moveCount && idle < kPatience && LevelPlayer::State() == GameState::Playing;) {
            const bool moved = MoveAtRandom(player, chance);
            moves += moved ? 1 : 0;
            idle = moved ? 0 : idle + 1;
            player.WaitForCalm();
        }
        return LevelPlayer::HasWon();
    });
}

} // namespace level_tool
