#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "startup/scene_load_data.h"
#include "support/game_driver.h"
#include "support/loopback_server.h"
#include "support/ui_driver.h"

/// Holds the server, which must outlive the game that talks to it.
struct GeolocationServer {
    std::optional<support::LoopbackServer> server;
};

class StartUp : public testing::Test, public GeolocationServer, public support::GameDriver {
protected:
    void Geolocate(support::LoopbackServer::Reply reply) {
        server.emplace(std::move(reply));
        settings.geolocationUrl = server->Url();
        UseRealNetwork();
    }

    static bool InGame() { return engine::SceneManager::Instance().CurrentName() == "Game"; }

    std::optional<bool> StoredConsent() const {
        return store.HasKey(SceneLoadData::kConsentKey)
                   ? std::optional(store.GetBool(SceneLoadData::kConsentKey))
                   : std::nullopt;
    }

    engine::Preferences& store = engine::ObscuredPreferences::Instance();
};

/// Names a case of a parameterised test after its field `name`.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
