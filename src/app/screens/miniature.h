#pragma once

#include "engine/scene/game_object.h"

class LevelRendererUI;

namespace app {

/// Adds the level's miniature to the HUD's canvas, below the coins.
LevelRendererUI& BuildMiniature(engine::GameObject& canvas);

} // namespace app
