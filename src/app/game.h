#pragma once

#include "app/settings.h"
#include "core/web_time_servers.h"
#include "data/cipher_key.h"
#include "engine/engine.h"
#include "publisher/sdk.h"
#include "services/services.h"

namespace app {

/// The whole game on a given engine: the program and the test driver both start it through this class, and
/// then run the engine's frames. A process holds one game in its life, since singletons stay shut after a
/// quit.
class Game {
public:
    /// Registers the templates and scenes and loads the first scene. Throws when an asset is missing.
    Game(engine::Engine& engine, Settings settings, services::ServiceSet outsideServices);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Quits, and destroys every object while the things they use are still there.
    ~Game();

private:
    engine::Engine& _engine;
    const Settings _settings;
    engine::Installed<WebTimeServers> _webTimeServers;
    engine::Installed<CipherKey> _cipherKey;
    services::InstalledServices _services;
    publisher::Sdk _sdk;
};

} // namespace app
