#pragma once

#include <chrono>

#include <gmock/gmock.h>

#include "data/db_controller.h"
#include "engine/ui/button.h"
#include "support/level_sketch.h"
#include "support/puzzle_driver.h"
#include "support/ui_driver.h"
#include "ui/ui_controller.h"

/// The game scene, with analytics and ads ready and a plain level loaded.
class ScreensTest : public testing::Test, public support::PuzzleDriver {
protected:
    void SetUp() override {
        settings.dataWarehouseUrl = "https://warehouse.example";
        LoadLevel(kPlainLevel);
        RunFor(std::chrono::seconds(1));
        fakes.analytics.events.Take();
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    static UIController& Screens() { return *Puzzle().uiController; }
    static DBController& Progress() { return *DBController::Instance(); }

    void Click(std::string_view path) { support::ClickWhenReady(*this, path); }

    /// Long enough for any popup to open or close, and for an ad to be watched.
    void Settle() { RunFor(std::chrono::milliseconds(600)); }

    /// Asks for an ad that takes its time to appear; `FinishSlowAd` then plays it to its reward.
    void AskForSlowAd(std::string_view path) {
        fakes.mediation.rewardedAd.play = support::AdPlay::Manual;
        const int shows = fakes.mediation.rewardedAd.shows;
        Click(path);
        ASSERT_EQ(fakes.mediation.rewardedAd.shows, shows + 1);
    }

    void FinishSlowAd() {
        fakes.mediation.rewarded.onOpened.Raise();
        fakes.mediation.rewarded.onRewarded.Raise();
        fakes.mediation.rewarded.onClosed.Raise();
        Settle();
    }
};
