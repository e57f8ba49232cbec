#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/window.h"
#include "support/puzzle_driver.h"

namespace bench {

/// The numbers of all shipped levels. It needs an engine, as does `HeaviestLevel`.
std::vector<int> ShippedLevels();

/// The level with the most bars and holes.
int HeaviestLevel();

/// The game at its first level, on a clock that moves by one frame a frame.
class Stage {
public:
    enum class Output { None, Window };

    explicit Stage(Output output);

    support::PuzzleDriver& Game() { return _game; }

    void RunFrames(int count = 1);

    /// Loads a level and takes out every second screw, so that bars swing, knock together and fall for about
    /// a second. The frames that build the level have been run.
    void SetInMotion(int level);

    /// Has each frame drawn, changed or not.
    void SetAlwaysDrawing(bool always) { _alwaysDrawing = always; }

private:
    std::unique_ptr<engine::Display> OpenDisplay();

    bool _alwaysDrawing = false;
    std::optional<engine::Window> _window;
    support::PuzzleDriver _game;
};

} // namespace bench
