/*
 * Plays whole levels from load to win, loss or restart and checks what surrounds them: panels,
 * ads, rewards, the countdown and the reports sent out. The tests drive the real game through taps
 * and button clicks, while fake ads, analytics and HTTP record what reaches them. An ad in Manual
 * mode stays pending until the test raises its events, which lets a test act in between.
 */
#include "data/db_controller.h"
#include "engine/io/preferences.h"
#include "gameplay/coin_reward_amount.h"
#include "puzzle_test.h"
#include "support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
using support::AdPlay;
using support::IsShown;
using support::ShownText;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LevelFlowTest : public PuzzleTest {
protected:
    // A time of 0 makes the level untimed: no countdown is shown and no loss follows.
    static LevelData Timed(int seconds) {
        LevelData level = OneBar();
        level.time = seconds;
        return level;
    }

    static LevelData Marked() {
        LevelData level = OneBar();
        level.rewardHoleIndices = {2};
        return level;
    }

    support::FakeAdMediation& ads = fakes.mediation;
};

TEST_F(LevelFlowTest, AWinOpensThePanelAfterTheRatePopupOrAnInterstitialWhereOneIsDue) {
    const struct {
        int level;
        bool hasRated;
        AdPlay ad;
        bool asksForRating;
        int interstitials;
    } cases[] = {
        {1, false, AdPlay::Watched, false, 0},     {7, false, AdPlay::Watched, true, 0},
        {7, true, AdPlay::Watched, false, 1},      {3, false, AdPlay::Watched, false, 1},
        {3, false, AdPlay::FailsToShow, false, 1}, {999, false, AdPlay::Watched, false, 1},
    };
    for (const auto& [level, hasRated, ad, asksForRating, interstitials] : cases) {
        SCOPED_TRACE(level);
        LoadLevel(OneBar(), level);
        RunFor(41s);
        DBController::Instance()->SetHasRated(hasRated);
        ads.interstitialAd.play = ad;
        // The counter runs on over the rounds, so it's zeroed after the load to count only the ad
        // of this win.
        ads.interstitialAd.shows = 0;

        ASSERT_TRUE(MoveScrew(1, 3) && MoveScrew(0, 2));
        ASSERT_TRUE(AwaitState(GameState::Complete));
        RunFor(1s);
        EXPECT_EQ(ads.interstitialAd.shows, interstitials);
        ASSERT_EQ(IsShown("Rate"), asksForRating);
        // Exactly one of the two panels is up: the win panel waits until the rating popup is
        // answered. An ad that fails to show still counts as one attempt and must not hold the
        // panel back.
        ASSERT_NE(IsShown("Win"), asksForRating);
        if (asksForRating) {
            support::ClickWhenReady(*this, "Rate/Later");
        }

        const std::vector<int>& table = Puzzle().coinRewardAmount->amount;
        const int before = DBController::Instance()->Coin();
        support::ClickWhenReady(*this, "Win/Claim");
        // The table starts at level 1, so level 7 earns entry 6. Level 999 lies beyond its end and
        // earns the last entry; claiming there leads back to level 1.
        EXPECT_EQ(DBController::Instance()->Coin() - before, level == 999 ? table.back() : table[level - 1]);
        EXPECT_EQ(Puzzle().Level(), level == 999 ? 1 : level + 1);
    }
}

TEST_F(LevelFlowTest, TheCountdownLosesTheLevelOnTimeAndOnlyTimedLevelsShowIt) {
    // The first tick falls within the load, and in single precision 5 s takes 51 ticks to run out.
    for (const auto& [seconds, text, ticks] : {std::tuple(1, "00:01", 11), {5, "00:05", 52}}) {
        LoadLevel(Timed(seconds));
        EXPECT_EQ(ShownText("Countdown"), text);
        // A tick takes six frames. For 1 s that is 6 * 11 - 1 = 65 frames still in play with the
        // clock at 00:00, and frame 66 loses the level.
        RunFrames(6 * ticks - 1);
        EXPECT_EQ(ShownText("Countdown"), "00:00");
        EXPECT_EQ(State(), GameState::Playing);
        RunFrames();
        EXPECT_EQ(State(), GameState::Lose);
        EXPECT_TRUE(IsShown("Lose"));
        TapHole(0);
        EXPECT_EQ(Puzzle().HeldScrew(), nullptr);
    }

    LoadLevel(Timed(3600));
    EXPECT_EQ(ShownText("Countdown"), "60:00");
    // The untimed load must stop the 1 s countdown of the load before it; the 2 s wait is long
    // enough for a leftover one to show up as a loss.
    LoadLevel(Timed(1));
    LoadLevel(Timed(0));
    EXPECT_FALSE(IsShown("Countdown"));
    EXPECT_FALSE(AwaitState(GameState::Lose, 2s));
}

TEST_F(LevelFlowTest, ExtraTimeIsOneMinuteAndWinsAtOnceIfTheLastBarFellMeanwhile) {
    LoadLevel(Timed(1));
    ASSERT_TRUE(AwaitState(GameState::Lose));
    support::ClickWhenReady(*this, "Lose/ExtendTime");
    // A second call after the click must not add another minute. With one minute granted, half a
    // second is left after 59.5 s and reads as 00:01; with two it would be about 01:01.
    Puzzle().ExtendTime();
    RunFor(59.5s);
    EXPECT_EQ(ShownText("Countdown"), "00:01");

    FreeTheBar();
    ASSERT_TRUE(RunUntil([] { return Puzzle().BarList().empty(); }));
    // The clock ran out while the bar was falling, so the empty board doesn't win by itself. Only
    // the next ExtendTime finds no bars left and completes the level.
    EXPECT_EQ(State(), GameState::Lose);
    Puzzle().ExtendTime();
    EXPECT_EQ(State(), GameState::Complete);
}

TEST_F(LevelFlowTest, EachStartFailureAndWinIsReportedOnce) {
    settings.dataWarehouseUrl = "https://warehouse.example";
    http.Answer("warehouse.example", 200);
    LoadLevel(Timed(4));
    RunFrames(5);
    // Drops the reports of the first start, so the lists below begin with the first failure.
    fakes.analytics.events.Take();
    fakes.secondAnalytics.events.Take();

    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(AwaitState(GameState::Lose));
        support::ClickWhenReady(*this, "Lose/Retry");
        // Repeats the retry just clicked; the single level_start after each failure below shows
        // that it has no effect.
        Puzzle().RetryLevel();
        ASSERT_TRUE(AwaitState(GameState::Playing));
    }
    FreeTheBar();
    ASSERT_TRUE(AwaitState(GameState::Complete));

    const std::string start = "level_start level=3 current_gold=0";
    EXPECT_THAT(fakes.analytics.events.Starting("level_"),
                ElementsAre("level_fail level=3 failcount=1", start, "level_fail level=3 failcount=2", start,
                            testing::StartsWith("level_complete level=3 timeplayed=1.")));
    for (const char* kind : {"Started", "Failed", "Completed"}) {
        EXPECT_THAT(fakes.secondAnalytics.events.Starting(kind), Contains(HasSubstr("nothing level_3")));
    }
    EXPECT_EQ(engine::ObscuredPreferences::Instance().GetInt("level_3_failCount"), 2);

    // Requests arrive from other threads, so their number has to be awaited. The three are two
    // failures and one pass; starts aren't sent here.
    ASSERT_TRUE(AwaitThreads([this] { return http.Requests("/level-log").size() == 3; }));
    const auto logs = http.Requests("/level-log");
    const auto isPass = [](const auto& request) { return request.body->find("Pass") != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(logs, isPass), 1);
}

TEST_F(LevelFlowTest, WhileARestartWaitsForItsAdNoTapWinOrSecondRestartCounts) {
    LevelData level = Timed(10);
    // Adds hole 4 with a screw of its own, away from the bar, as something a tap could lift during
    // the wait.
    level.board.holes.emplace_back(5, 5);
    level.screwPosIndex.push_back(4);
    LoadLevel(level);
    RunFrames(5);
    ads.interstitialAd.play = AdPlay::Manual;
    FreeTheBar();

    support::Click(*this, "Replay");
    TapHole(4);
    EXPECT_EQ(Puzzle().HeldScrew(), nullptr);
    support::Click(*this, "Replay");
    // Longer than the 10 s of the level. With the bars gone and the time up, neither a win nor a
    // loss may come while the restart is pending.
    RunFor(15s);
    EXPECT_THAT(Puzzle().BarList(), IsEmpty());
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(ads.interstitialAd.shows, 1);

    // The ad's opening, not its closing, lets the restart go ahead.
    ads.interstitial.onOpened.Raise();
    ASSERT_TRUE(RunUntil([] { return Puzzle().BarList().size() == 1; }, 1s));
    RunFor(5.5s);
    // The clock began again from 10 s: 4.5 s are left and are shown rounded up.
    EXPECT_EQ(ShownText("Countdown"), "00:05");
    EXPECT_TRUE(MoveScrew(0, 2));
}

TEST_F(LevelFlowTest, AReplayBeforeTheFirstLoadKeepsTheProgress) {
    // Must be stored before the launch, which reads it as the level to begin with.
    engine::ObscuredPreferences::Instance().SetInt("current_level", 5);
    Launch();
    ASSERT_TRUE(AwaitThreads([] { return static_cast<bool>(GameController::Instance()); }));
    RunFrames();
    Puzzle().RestartLevel();
    ASSERT_TRUE(AwaitState(GameState::Playing));
    EXPECT_EQ(Puzzle().Level(), 5);
}

TEST_F(LevelFlowTest, AMarkerDoesNotBlockItsHoleAndGoesWithAFinishedAdOfItsOwnLoadOnly) {
    LoadLevel(Marked());
    RunFrames(5);
    ads.rewardedAd.play = AdPlay::Skipped;
    EXPECT_TRUE(MoveScrew(0, 2));
    RunFor(1s);
    EXPECT_EQ(ads.rewardedAd.shows, 1);
    EXPECT_EQ(InPlay(PoolInstanceType::RewardedHole), 1);

    ads.rewardedAd.play = AdPlay::Watched;
    // The marker's own reach ends short of 0.46, so this tap shows no ad.
    Tap(Puzzle().HolePoint(2) + glm::vec2(0.46F, 0));
    EXPECT_EQ(ads.rewardedAd.shows, 1);
    TapHole(2);
    RunFor(1s);
    EXPECT_EQ(InPlay(PoolInstanceType::RewardedHole), 0);

    LoadLevel(Marked());
    ads.rewardedAd.play = AdPlay::Manual;
    TapHole(2);
    ASSERT_EQ(ads.rewardedAd.shows, 3);
    // The marker tapped above is gone with its load. The late reward belongs to that load and must
    // leave the new marker in place.
    LoadLevel(Marked());
    ads.rewarded.onOpened.Raise();
    ads.rewarded.onRewarded.Raise();
    ads.rewarded.onClosed.Raise();
    RunFor(1s);
    EXPECT_EQ(InPlay(PoolInstanceType::RewardedHole), 1);
}

} // namespace
