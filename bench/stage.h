#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/window.h"
#include "support/puzzle_driver.h"

namespace bench {

/// The numbers of all shipped levels.
std::vector<int> ShippedLevels();

/// The level with the most bars and holes. It needs an engine.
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

    struct Showing {
        bool always = false; ///< Has each frame shown, changed or not.
        int count = 0;
    };
    Showing showing;

private:
    std::unique_ptr<engine::Display> OpenDisplay();

    std::optional<engine::Window> _window;
    support::PuzzleDriver _game;
};

} // namespace bench
