#pragma once

#include "gameplay/game_controller.h"
#include "support/game_driver.h"

namespace support {

/// Plays the puzzle as a player does, by taps on the screen.
class PuzzleDriver : public GameDriver {
public:
    /// A level with no tutorial and no rate popup.
    static constexpr int kPlainLevel = 3;

    using GameDriver::GameDriver;

    /// Makes `level` the player's current level and loads it, launching the game first if need be.
    void LoadLevel(int level);

    /// The same, with `data` in place of that level's file.
    void LoadLevel(const LevelData& data, int level = kPlainLevel);

    static GameController& Puzzle() { return *GameController::Instance(); }
    static GameState State() { return Puzzle().GameState(); }

    /// Taps the centre of a board hole: two frames.
    void TapHole(int hole) { Tap(Puzzle().HolePoint(hole)); }

    /// Taps both holes and answers whether the screw went over. One that did not is put back.
    bool MoveScrew(int from, int to);

    /// Runs until the level is in `state`, and answers whether it got there within `limit`.
    bool AwaitState(GameState state, engine::Seconds limit = std::chrono::seconds(10));

private:
    void EnterGameScene();
    /// A player goes on to another level only past the panel that ended the last one, which would stand in
    /// front of the board.
    static void LeaveEndPanels();
};

} // namespace support
