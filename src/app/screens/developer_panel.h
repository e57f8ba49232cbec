#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace app {

/// Makes the panel's window available to the `WindowFrame`.
void RegisterDeveloperPanel(const std::string& accessCode);

/// The hidden button over the level's caption that opens the panel, and the developers' other controls.
void BuildDeveloperControls(engine::GameObject& canvas);

} // namespace app
