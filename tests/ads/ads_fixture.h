#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "ads/advertisement_manager.h"
#include "data/db_controller.h"
#include "data/game_manager.h"
#include "gameplay/game_controller.h"
#include "support/service_bench.h"

/// The ad managers on fake services, in a game that has a level number and no board.
struct AdsFixture : testing::Test, support::ServiceBench {
    using Lines = std::vector<std::string>;

    AdsFixture() {
        Spawn<DBController>();
        Spawn<GameController>().SetEnabled(false);
        StartAnalytics();
        GameManager::Instance()->LoadPlayerCreated();
    }

    /// Lets the fakes answer, and the deferred results run.
    void Settle() { RunFrames(5); }

    void StartAds() {
        Service().LoadAds();
        Settle();
    }

    /// As `StartAds`, and forgets what that sent.
    void StartAdsQuietly() {
        StartAds();
        events.Take();
    }

    /// A callback that adds `name` to `ran`.
    engine::Action Note(std::string name) {
        return [this, name = std::move(name)] { ran.push_back(name); };
    }

    Lines TakeRan() { return std::exchange(ran, {}); }

    static AdvertisementManager& Service() { return *AdvertisementManager::Instance(); }
    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static DataCreatePlayer& Player() { return *GameManager::Instance()->dataCreatePlayer; }

    support::FakeAdMediation& mediation = fakes.mediation;
    support::Transcript& events = fakes.analytics.events;
    Lines ran;
};
