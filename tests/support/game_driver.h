#pragma once

#include <optional>

#include "app/game.h"
#include "support/test_engine.h"

namespace support {

/// The real game, scenes and all, on a `TestEngine`. Tests, the level tool and the benchmark play through it.
/// Arrange the settings, assets and stored progress first, then `Launch`. One to a process.
class GameDriver : public TestEngine {
public:
    using TestEngine::TestEngine;

    /// Starts the game as the program does, without running a frame.
    void Launch() { _game.emplace(core, settings); }

    app::Settings settings;

private:
    std::optional<app::Game> _game;
};

} // namespace support
