#pragma once

#include "app/settings.h"

namespace app {

/// Fills the world with the first scene: the game's name over the start-up's status text, and its two panels.
void BuildLoadingScene(const Settings& settings);

} // namespace app
