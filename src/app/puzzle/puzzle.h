#pragma once

class GameController;

namespace app {

/// Adds the puzzle to the current scene: its physics, the piece pool, input, wind and the controller. The
/// controller's references to the screens are the caller's to fill.
GameController& BuildPuzzle();

} // namespace app
