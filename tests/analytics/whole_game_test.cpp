/*
 * Plays one short game from launch through a daily reward, a lost level and a won one into level
 * 4, and compares what two analytics services hear with exact, ordered lists. The fixture puts its
 * own level files in place and sets the starting level, after which the test launches, clicks and
 * moves screws. After each step it takes the lines gathered so far, so an expectation covers just
 * that step and the steps can't be reordered. Coins carry over as well: the 200 from the daily
 * claim appear in later level starts.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "gameplay/coin_reward_amount.h"
#include "support/level_sketch.h"
#include "support/puzzle_driver.h"
#include "support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Lines = std::vector<std::string>;

// Context with both values left empty; the leading blank lets it follow an event name directly.
const std::string kNowhere = " location= button_name=";

struct WholeGame : testing::Test, support::PuzzleDriver {
    /// Every level is one bar on two screws, with five seconds to drop it.
    WholeGame() {
        // Screws sit in holes 0 and 1, where the bar hangs, and holes 2 and 3 are free, so moving
        // 0 to 2 and 1 to 3 releases the bar.
        LevelData level = support::LevelSketch({{-2, 0}, {2, 0}, {-2, 5}, {2, 5}}, {0, 1}).Bar(0, 1);
        level.time = 5;
        // Level 3 is played twice and winning it starts level 4, so both files are replaced.
        for (const int number : {3, 4}) {
            assets.Replace(LevelResourceName(number) + ".json", FormatLevel(level));
        }
        // Set before Launch, so that the game opens on level 3.
        engine::ObscuredPreferences::Instance().SetInt("current_level", 3);
    }

    // The second that runs after the click lets an ad open, close and pay out, and the next level
    // start, before the transcripts are read.
    void Click(std::string_view path) {
        support::ClickWhenReady(*this, path);
        RunFor(1s);
    }

    /// What the first service hears from a click on a rewarded offer to its success.
    static Lines RewardedClaim(const std::string& location, const std::string& button, const Lines& payout) {
        const std::string context = " location=" + location + " button_name=" + button;
        Lines lines = {"ad_rv_click" + context,
                       "ad_rv_eligible" + context,
                       "button_click_" + button,
                       "ad_rv_impress" + context,
                       "ads_reward_show_success placement=" + location,
                       "ads_reward_complete placement=" + location,
                       "ad_rv_closed" + context,
                       "ad_rv_request" + kNowhere,
                       "ad_rv_fill" + context,
                       "ads_reward_load placement=" + location};
        // The payout belongs between the loading of the next ad and the success line. For the
        // triple claim it is two lines, the coins and the start of level 4.
        lines.insert(lines.end(), payout.begin(), payout.end());
        lines.push_back("ad_rv_success" + context);
        return lines;
    }

    // Take empties the events, while the properties are read once at the end and so cover the
    // whole game: two rewarded claims bring rv_watched=01 and 02, with inter_watched=01 from the
    // one interstitial between them.
    support::Transcript& first = fakes.analytics.events;
    support::Transcript& second = fakes.secondAnalytics.events;
    support::Transcript& properties = fakes.analytics.properties;
};

TEST_F(WholeGame, BothServicesHearAShortGameInOrder) {
    // The first service becomes ready, on its own thread, only after the ads have loaded.
    fakes.analytics.dependencies.Hold();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return fakes.mediation.bannerAd.ready; }));
    fakes.analytics.dependencies.AnswerOnWorker(services::DependencyStatus::Available);
    // The controller may not exist yet in the first frames, so it is tested before the state.
    ASSERT_TRUE(RunUntil([] { return GameController::Instance() && State() == GameState::Playing; }));
    RunFrames();
    // The ad requests were made before the service was ready, yet they are expected here, in order
    // and ahead of the level start.
    EXPECT_EQ(first.Take(),
              (Lines{"ad_interstitial_request" + kNowhere, "ad_rv_request" + kNowhere,
                     "ad_banner_request" + kNowhere, "ad_banner_eligible" + kNowhere,
                     "ad_oaa_request" + kNowhere, "ad_interstitial_fill" + kNowhere, "ad_inter_load_success",
                     "ad_rv_fill" + kNowhere, "ads_reward_load placement=", "ad_banner_fill" + kNowhere,
                     "ad_oaa_fill" + kNowhere, "level_start level=3 current_gold=0"}));
    EXPECT_THAT(second.Take(), ElementsAre("Started nothing level_3", "level_start level_id=3;"));

    Click("Daily/ClaimDouble");
    EXPECT_EQ(
        first.Take(),
        RewardedClaim("daily", "double_daily",
                      {"earn_virtual_currency virtual_currency_name=coin value=200 source=double_daily"}));
    EXPECT_THAT(second.Take(), ElementsAre("Button_clicked name=double_daily;", "ad Rewarded daily"));

    // Lost, and tried again once the reward no longer keeps interstitials away.
    ASSERT_TRUE(AwaitState(GameState::Lose));
    RunFor(10s);
    Click("Retry");
    const std::string restart = " location=restart button_name=";
    EXPECT_EQ(first.Take(),
              (Lines{"level_fail level=3 failcount=1", "ad_interstitial_eligible" + restart,
                     "ad_interstitial_show" + restart, "ad_inter_show",
                     "ads_impression ad_type=Intersititial ad_location=Battle", "button_click_lose_retry",
                     "ad_interstitial_request" + kNowhere, "ad_interstitial_closed" + restart,
                     "ad_interstitial_fill" + restart, "ad_inter_load_success",
                     "ad_interstitial_success" + restart, "level_start level=3 current_gold=200"}));
    EXPECT_THAT(second.Take(), ElementsAre("Failed nothing level_3", "level_end level_id=3;result=lose;",
                                           "Button_clicked name=lose_retry;", "ad Interstitial restart",
                                           "Started nothing level_3", "level_start level_id=3;"));

    // Won, too soon for another interstitial.
    ASSERT_TRUE(MoveScrew(0, 2) && MoveScrew(1, 3));
    ASSERT_TRUE(AwaitState(GameState::Complete));
    // Click has already run a second of this level, and at five seconds it would be lost, so the
    // time played begins with a digit from 1 to 4.
    EXPECT_THAT(first.Take(),
                ElementsAre(testing::MatchesRegex(R"(level_complete level=3 timeplayed=[1-4]\.[0-9]+)"),
                            "ad_interstitial_eligible location=win button_name="));
    EXPECT_THAT(second.Take(), ElementsAre("Completed nothing level_3", "level_end level_id=3;result=win;"));

    // Read before the click, because claiming moves on to level 4. With an amount of 10 the prize
    // would be 30, and level 4 would start with 230 coins.
    const int prize = 3 * Puzzle().coinRewardAmount->amount.at(2);
    Click("ClaimTriple");
    EXPECT_EQ(first.Take(),
              RewardedClaim("complete", "claim_triple",
                            {"earn_virtual_currency virtual_currency_name=coin value=" +
                                 std::to_string(prize) + " source=x3by_watch_ad",
                             "level_start level=4 current_gold=" + std::to_string(200 + prize)}));
    EXPECT_THAT(second.Take(), ElementsAre("Button_clicked name=claim_triple;", "Started nothing level_4",
                                           "level_start level_id=4;", "ad Rewarded complete"));

    // Raised on another thread, and joined so that the event is in before the frames run that pass
    // it on to both services. The location "complete" comes from the last rewarded ad, as the
    // impression itself carries none.
    std::jthread([this] {
        fakes.mediation.onImpression.Raise(services::ImpressionData{"net", "unit", "Rewarded", 0.02});
    }).join();
    RunFrames();
    EXPECT_THAT(first.Take(), ElementsAre(StartsWith("ad_impression ad_platform=")));
    EXPECT_THAT(second.Take(),
                ElementsAre(StartsWith("ad_impression Type=Rewarded;location=complete;revenue=0.02;")));

    // The creation time was stamped before the service was ready, and so never reaches it.
    EXPECT_THAT(properties.Lines(), ElementsAre("retent_type=00", "days_played=01", "rv_watched=01",
                                                "inter_watched=01", "rv_watched=02"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

} // namespace
