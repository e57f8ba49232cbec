/*
 * Drives the puzzle by taps and loads levels into it. Both `LoadLevel` forms first go through
 * `EnterGameScene`, which launches the game if needed and waits for a first level, so that the
 * controllers they use exist.
 */
#include "support/puzzle_driver.h"

#include <stdexcept>

#include "core/visibility.h"
#include "data/db_controller.h"
#include "ui/daily/daily_reward.h"
#include "ui/ui_controller.h"

namespace support {

void PuzzleDriver::LoadLevel(int level) {
    EnterGameScene();
    LeaveEndPanels();
    DBController::Instance()->SetCurrentLevel(level);
    Puzzle().LoadLevel(level);
}

void PuzzleDriver::LoadLevel(const LevelData& data, int level) {
    EnterGameScene();
    // The replacement must be in place before the level is loaded below.
    assets.Replace(LevelResourceName(level) + ".json", FormatLevel(data));
    LoadLevel(level);
}

bool PuzzleDriver::MoveScrew(int from, int to) {
    // The screw is noted before the tap, to be compared with the one then held.
    const Screw* screw = Puzzle().ScrewInHole(from);
    TapHole(from);
    if (screw == nullptr || Puzzle().HeldScrew() != screw) {
        return false;
    }
    TapHole(to);
    if (const Screw* held = Puzzle().HeldScrew()) {
        // If the same screw is still held, it goes back to `from`; if the second tap picked up
        // another, that one goes back to `to`.
        TapHole(held == screw ? from : to);
    }
    return Puzzle().ScrewInHole(to) == screw;
}

bool PuzzleDriver::AwaitState(GameState state, engine::Seconds limit) {
    return RunUntil([state] { return State() == state; }, limit);
}

void PuzzleDriver::LeaveEndPanels() {
    const UIController& screens = *Puzzle().uiController;
    Extension::Hide(*screens.winHolder);
    Extension::Hide(*screens.loseHolder);
}

void PuzzleDriver::EnterGameScene() {
    if (!IsLaunched()) {
        // Asking uses the day up, so that the daily panel stays out of the way.
        DailyReward::IsNewDay();
        Launch();
    }
    // A level of 0 means that none is loaded yet.
    const auto hasLevel = [] { return GameController::Instance() && Puzzle().Level() != 0; };
    if (!(useLocalServices ? AwaitThreads(hasLevel) : RunUntil(hasLevel))) {
        throw std::runtime_error("The game did not reach its first level");
    }
}

} // namespace support
