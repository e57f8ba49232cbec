#pragma once

namespace app {

/// Fills the world with the scene in which levels are played.
void BuildGameScene();

} // namespace app
