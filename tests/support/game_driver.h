#pragma once

#include <optional>

#include "app/game.h"
#include "engine/platform/curl_http_client.h"
#include "services/local/local_services.h"
#include "support/fake_services.h"
#include "support/test_engine.h"

namespace support {

/// The real game, scenes and all, on a `TestEngine`. Tests, the level tool and the benchmark play through it.
/// Arrange the settings, assets and stored progress first, then `Launch`. One to a process.
class GameDriver : public TestEngine {
public:
    using TestEngine::TestEngine;

    /// Starts the game as the program does, without running a frame.
    void Launch() {
        _game.emplace(core, settings,
                      useLocalServices ? services::MakeLocalServices() : fakes.TakeServices());
    }

    bool IsLaunched() const { return _game.has_value(); }

    /// Ends the game as closing the window does. The engine stays, to be asked what was stored.
    void Close() { _game.reset(); }

    /// Sends requests over the network in place of `http`, for a test with a `LoopbackServer`.
    void UseRealNetwork() { _network.emplace(std::make_unique<engine::CurlHttpClient>()); }

    app::Settings settings;

    /// The outside services, unless `useLocalServices` is set. Their ads are over within a frame.
    FakeServices fakes;

    /// Runs the game on the program's own services, with their cards, journal and threads.
    bool useLocalServices = false;

private:
    std::optional<engine::Installed<engine::HttpClient>> _network;
    std::optional<app::Game> _game;
};

} // namespace support
