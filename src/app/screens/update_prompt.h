#pragma once

namespace app {

/// Makes the panel available that the publisher SDK shows when the game's version is too old.
void RegisterUpdatePrompt();

} // namespace app
