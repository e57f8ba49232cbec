#pragma once

class ServiceController;

namespace app {

/// Adds the sound service, with its table and its sources, to the current scene.
ServiceController& BuildSoundService();

} // namespace app
