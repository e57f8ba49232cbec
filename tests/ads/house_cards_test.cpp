/*
 * Plays a real level on the program's own services, where ads and the consent form are cards in
 * the game world that the tests click like any other screen. Services write a journal file, which
 * the tests poll to learn when work on other threads is done. Set-up waits for the app-open ad to
 * be filled before a test begins, and tear-down fails any test that logged an error.
 */
#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "ads/tavisk_consent.h"
#include "data/db_controller.h"
#include "data/game_manager.h"
#include "engine/platform/application.h"
#include "engine/scene/main_thread.h"
#include "gameplay/pieces/rewarded_hole.h"
#include "services/local/house_card.h"
#include "support/level_sketch.h"
#include "support/puzzle_driver.h"
#include "support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
using support::IsShown;
using support::ShownText;
using testing::HasSubstr;
using testing::Not;

/// The whole game on the program's own services.
struct HouseCards : testing::Test, support::PuzzleDriver {
    static constexpr int kLevelWithBoosters = 9;
    static constexpr int kMarkedHole = 2;

    void SetUp() override {
        useLocalServices = true;
        // Five holes with screws in the first two and a bar across them. Hole 2 is the one that
        // asks for a rewarded ad, and the 20 s limit lets a test lose by waiting.
        LevelData level = support::LevelSketch({{-2, 0}, {2, 0}, {-2, 5}, {2, 5}, {0, 5}}, {0, 1}).Bar(0, 1);
        level.rewardHoleIndices = {kMarkedHole};
        level.time = 20;
        LoadLevel(level, kLevelWithBoosters);
        ASSERT_TRUE(AwaitThreads([] { return Journal().find("ad_oaa_fill") != std::string::npos; }));
        // Loads the level again after the wait for the ad, so that a test starts on a fresh one.
        Puzzle().LoadLevel(kLevelWithBoosters);
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    // A journal that cannot be read counts as empty, so polling may begin before anything has been
    // written.
    static std::string Journal() {
        return engine::FileSystem::Instance().Read("/data/services.jsonl").value_or("");
    }

    static bool IsCardOpen() {
        return engine::World::Instance().FindComponent<services::HouseCard>() != nullptr;
    }
    static DBController& Progress() { return *DBController::Instance(); }

    void Click(std::string_view path) { support::ClickWhenReady(*this, path); }

    // A closed card must also give up its pause, or the game would stay frozen with nothing on
    // screen.
    void CloseCardWith(std::string_view button) {
        Click(button);
        RunFor(1s);
        EXPECT_FALSE(IsCardOpen()) << "after " << button;
        EXPECT_FALSE(engine::Application::Instance().IsPaused());
    }

    /// Asks for a rewarded ad twice, skipping the first just before its end, and answers by how much
    /// `holding` has grown.
    int SkipThenWatch(const engine::Action& ask, const std::function<int()>& holding) {
        const int before = holding();
        ask();
        RunFor(2.5s);
        CloseCardWith("Skip");
        // The skipped card must leave the holding untouched; the growth returned then belongs to
        // the watched card alone.
        EXPECT_EQ(holding(), before);

        ask();
        RunFor(10s);
        CloseCardWith("Collect");
        return holding() - before;
    }

    void Win() {
        // The screws go to holes 3 and 4 because tapping hole 2 would ask for an ad.
        ASSERT_TRUE(MoveScrew(0, 3) && MoveScrew(1, 4));
        ASSERT_TRUE(AwaitState(GameState::Complete));
    }

    void LeaveAndReturn() {
        // Frames run both before and after the hold is released, so the game sees the pause and
        // the return as separate events.
        engine::Hold minimised = engine::Application::Instance().HoldPaused();
        RunFrames(2);
        minimised.reset();
        RunFrames(2);
    }
};

TEST_F(HouseCards, EachRewardIsPaidOnceForAWatchedCardAndNotForASkippedOne) {
    // Turns "no rewarded hole is left" into a number that grows from 0 to 1, as `SkipThenWatch`
    // expects.
    const auto clearedHoles = [] { return engine::World::Instance().FindComponent<RewardedHole>() ? 0 : 1; };
    EXPECT_EQ(SkipThenWatch([&] { TapHole(kMarkedHole); }, clearedHoles), 1);

    // With no bombs left, clicking the booster leads to the shop and its free offer.
    Progress().SetBombBoostCount(0);
    Puzzle().LoadLevel(kLevelWithBoosters);
    Click("Boosters/Bomb");
    EXPECT_EQ(SkipThenWatch([&] { Click("Shop/Free"); }, [] { return Progress().BombBoostCount(); }), 1);

    // No move is made, so the 20 s limit runs out well within the 30 s allowed.
    ASSERT_TRUE(AwaitState(GameState::Lose, 30s));
    const auto playing = [] { return State() == GameState::Playing ? 1 : 0; };
    EXPECT_EQ(SkipThenWatch([&] { Click("ExtendTime"); }, playing), 1);
    EXPECT_THAT(ShownText("Countdown"), testing::AnyOf("01:00", "00:59"));

    // The rewards just paid hold interstitials back. Winning before that ends would bring no card
    // to close.
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->CanWatchInterstitialAds(); }));
    Win();
    CloseCardWith("Continue");
    // The offer is read before it is claimed, so the coins gained are compared with what the
    // button promised.
    const int offer = std::stoi(ShownText("ClaimTriple"));
    EXPECT_EQ(SkipThenWatch([&] { Click("ClaimTriple"); }, [] { return Progress().Coin(); }), offer);
    EXPECT_EQ(Puzzle().Level(), kLevelWithBoosters + 1);
    // Four cards were watched: the hole, the bomb, the extra time and the triple claim. Without
    // the bomb from the shop that leaves three.
    EXPECT_EQ(GameManager::Instance()->dataCreatePlayer->NumberAds(), 3) << "the shop's ad is not counted";
}

TEST_F(HouseCards, NoTapAndNoTimeGetsPastACard) {
    // Takes the countdown well below 20 s, so a reading of 00:20 or 00:19 afterwards can come only
    // from a restart.
    RunFor(5s);
    Click("Replay");
    RunFor(1s);
    const std::string countdown = ShownText("Countdown");
    EXPECT_THAT(countdown, testing::AnyOf("00:20", "00:19")) << "the level has restarted behind the card";

    TapHole(0);
    support::Click(*this, "OpenSettings");
    // Longer than the whole 20 s level, so a countdown that still ran behind the card would have
    // reached zero.
    RunFor(30s);
    EXPECT_EQ(ShownText("Countdown"), countdown);
    CloseCardWith("Continue");
    // The tap and the click made behind the card must not take effect once it has gone: no screw
    // is held and no settings screen covers the replay button.
    EXPECT_EQ(Puzzle().HeldScrew(), nullptr);
    EXPECT_TRUE(support::IsClickable("Replay"));
    EXPECT_NE(ShownText("Countdown"), countdown);
}

TEST_F(HouseCards, OnlyARealReturnBringsUpAnAppOpenCard) {
    LeaveAndReturn();
    EXPECT_FALSE(IsCardOpen());
    Click("Replay");
    CloseCardWith("Continue");

    for (int round = 0; round < 3; ++round) {
        // The search starts at this offset. From the start of the journal it would find the fill
        // of an earlier round and not wait for the new one.
        const std::size_t seen = Journal().size();
        LeaveAndReturn();
        EXPECT_TRUE(IsShown(services::house_templates::kAppOpen));
        CloseCardWith("Close");
        ASSERT_TRUE(AwaitThreads([&] { return Journal().find("ad_oaa_fill", seen) != std::string::npos; }));
        // An ad is loaded again by now, so a closing card mistaken for a return would bring up
        // another one here.
        RunFor(1s);
        EXPECT_FALSE(IsCardOpen());
    }
}

TEST_F(HouseCards, AnInterstitialLetsTheGameGoOnBehindItEvenAfterASlowFrame) {
    bool wentOn = false;
    ASSERT_TRUE(AdsManager::Instance()->ShowInterstitialAds("win", "", [&] { wentOn = true; }, {}));
    // Makes the next frame a slow one just as the card comes up; the continuation still has to run
    // while the card is open and the application paused.
    clock.Advance(150ms);
    RunFor(1s);
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(IsCardOpen());
    EXPECT_TRUE(engine::Application::Instance().IsPaused());
    CloseCardWith("Continue");
}

TEST_F(HouseCards, AnAdAskedForBehindACardFailsAndTheGameGoesOn) {
    TapHole(kMarkedHole);
    RunFor(1s);
    bool wentOn = false;
    // The request is accepted although a rewarded card is open, and its failure callback is what
    // lets the game go on.
    ASSERT_TRUE(AdsManager::Instance()->ShowInterstitialAds("win", "", {}, [&] { wentOn = true; }));
    CloseCardWith("Skip");
    EXPECT_TRUE(wentOn);
}

TEST_F(HouseCards, TheConsentFormReportsTheChoiceAndRemembersIt) {
    const auto answerAfter = [this](const engine::Action& act) {
        std::optional<bool> answer;
        // The answer is posted to the main thread, where the waiting loop reads it, since the
        // callback may come from another thread. The wait also keeps the captured variable alive;
        // if it gives up, the empty result matches neither choice.
        TaviskConsent::ShowConsentForm(
            [&](bool consent) { engine::MainThread::Instance().Post([&, consent] { answer = consent; }); });
        act();
        AwaitThreads([&] { return answer.has_value(); });
        return answer;
    };
    const auto choose = [this](std::string_view button) {
        ASSERT_TRUE(AwaitThreads(IsCardOpen));
        Click(button);
        RunFor(1s);
    };
    EXPECT_EQ(answerAfter([&] { choose("Decline"); }), false);
    // Nothing is clicked this time, so the answer has to come from the remembered choice.
    EXPECT_EQ(answerAfter([] {}), false);

    // The privacy form can change a choice already made, and the next request answers with the new
    // one.
    TaviskConsent::ShowPrivacyOptionsForm();
    choose("Accept");
    EXPECT_EQ(answerAfter([] {}), true);
}

TEST_F(HouseCards, TheJournalHasTheEventsAndNeitherItNorTheLogASecret) {
    const std::string journal = Journal();
    // Parameters are written as strings, numbers included.
    EXPECT_THAT(journal, HasSubstr(R"({"service":"analytics","event":"level_start",)"
                                   R"("params":{"level":"1","current_gold":"0"}})"));
    for (const std::string& secret : {settings.androidMediationAppKey, device.uniqueIdentifier}) {
        EXPECT_THAT(journal, Not(HasSubstr(secret)));
        EXPECT_THAT(log.Lines(), testing::Each(Not(HasSubstr(secret))));
    }
}

} // namespace
