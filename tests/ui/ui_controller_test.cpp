/*
 * Plays the game through its screens: the tests click controls by their path, read the texts
 * shown, and compare them with stored progress, the time scale, the board and what the fakes
 * recorded. Much of it is about overlap, such as a popup reopened while it closes, or an ad that
 * ends after its offer has gone. For that, AskForSlowAd and FinishSlowAd split an ad in two, so
 * that a test can act in between. The last test runs one check over a table of popups and board
 * taps.
 */
#include <functional>
#include <limits>
#include <numeric>

#include "app/screens/screens.h"
#include "app/screens/widgets.h"
#include "engine/scene/time.h"
#include "gameplay/pieces/screw.h"
#include "support/publisher_server.h"
#include "support/screens_test.h"
#include "ui/sound/service_controller.h"

namespace {

using namespace std::chrono_literals;
using support::IsClickable;
using support::IsShown;
using support::ShownText;
using testing::Contains;
using testing::ElementsAre;

using UIControllerTest = ScreensTest;

float TimeScale() {
    return engine::Time::Instance().Scale();
}

TEST_F(UIControllerTest, TheSettingsStopTimeUntilTheyHaveClosed) {
    Click("OpenSettings");
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(IsClickable("Replay"));

    Click("Settings/Close");
    // Closing takes time, and the game stands still until it is done: after 0.15 seconds the scale
    // is still 0, after 0.3 it is 1.
    RunFor(0.15s);
    EXPECT_EQ(TimeScale(), 0);
    RunFor(0.15s);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(IsShown("Settings"));
    EXPECT_THAT(fakes.analytics.events.Lines(),
                ElementsAre("button_click_settings", "button_click_close_settings"));
    EXPECT_THAT(fakes.secondAnalytics.events.Lines(), Contains("Button_clicked name=settings;"));
    EXPECT_EQ(std::ranges::count(audio.played, "sounds/click"), 2);
}

TEST_F(UIControllerTest, ALoadThatHidesTheSettingsLetsTimeRunAgain) {
    for (const bool whileClosing : {false, true}) {
        Click("OpenSettings");
        if (whileClosing) {
            Click("Settings/Close");
        }
        ASSERT_EQ(TimeScale(), 0);
        // The checks follow without running a frame, so the load itself must hide the popup and
        // restore the scale, even when a closing is under way.
        Puzzle().LoadLevel(kPlainLevel);
        EXPECT_FALSE(IsShown("Settings"));
        EXPECT_EQ(TimeScale(), 1);
    }
}

TEST_F(UIControllerTest, APopupReopenedWhileItClosesStaysOpen) {
    Click("OpenSettings");
    Click("Settings/Close");
    // Raises the event directly, since the closing popup still covers the screen beneath.
    Screens().settingButton->onClick.Raise();
    Settle();
    // The earlier close must not run to its end after the reopening, or it would start time again
    // under an open popup.
    EXPECT_EQ(TimeScale(), 0);
    Click("Settings/Close");
    Settle();
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(UIControllerTest, TogglesStoreApplyAndReportTheirSettings) {
    Click("OpenSettings");
    const std::vector<std::pair<std::string, bool (DBController::*)() const>> toggles{
        {"Music", &DBController::Music},
        {"Sound", &DBController::Sound},
        {"Vibrate", &DBController::Vibrate}};
    for (const auto& [name, isOn] : toggles) {
        // Each setting starts on, so the first click turns it off and the second back on.
        for (const bool on : {false, true}) {
            Click("Settings/" + name);
            EXPECT_EQ((Progress().*isOn)(), on) << name;
            EXPECT_EQ(ShownText("Settings/" + name), on ? "ON" : "OFF");
            EXPECT_EQ(fakes.analytics.events.Lines().back(), "button_click_" + name + (on ? "_on" : "_off"));
            EXPECT_EQ(ServiceController::Instance()->musicSource->Mute(), name == "Music" && !on);
        }
    }
    EXPECT_EQ(device.vibrations, 1);
}

TEST_F(UIControllerTest, CoinsBuyThreeBoostersOnceAndOnlyAtTheFullPrice) {
    LoadLevel(10);
    Progress().SetBombBoostCount(0);
    LoadLevel(10);
    // One coin short of the price: the click is still reported, but nothing is sold and the
    // balance stays.
    Progress().SetCoin(2999);
    Click("Boosters/Bomb");
    EXPECT_EQ(ShownText("Shop/Buy"), "3000");
    Click("Shop/Buy");
    EXPECT_EQ(fakes.analytics.events.Lines().back(), "button_click_buy_booster_Bomb");
    EXPECT_EQ(Progress().Coin(), 2999);

    Progress().SetCoin(3000);
    Click("Shop/Buy");
    EXPECT_EQ(ShownText("HUD/Coins"), "0");
    EXPECT_EQ(ShownText("Boosters/Bomb"), "3");
    EXPECT_EQ(fakes.analytics.events.Lines().back(),
              "spend_virtual_currency virtual_currency_name=coin value=3000 item_name=Bomb");

    Progress().SetCoin(3000);
    // A second purchase event after the sale, with the money for it at hand, must not sell again:
    // the count stays 3, not 6.
    Screens().buyWithCoin->onClick.Raise();
    Settle();
    EXPECT_EQ(Progress().BombBoostCount(), 3);
    EXPECT_FALSE(IsShown("Shop"));
}

TEST_F(UIControllerTest, AnAdBuysOneBoosterOfTheOfferThatAskedForIt) {
    Screens().GetBoosterPopup(BoosterType::ScrewDriver, 2000);
    fakes.mediation.rewardedAd.play = support::AdPlay::Skipped;
    Click("Shop/Free");
    Settle();
    EXPECT_EQ(Progress().ScrewDriverBoostCount(), 2);

    // The screwdriver offer asks for this ad, which ends while the bomb offer is open. The
    // screwdrivers stay at 2, and bombs go from 1 to 2 only with the ad that their own offer asks
    // for next.
    AskForSlowAd("Shop/Free");
    Click("Shop/Close");
    Screens().GetBoosterPopup(BoosterType::Bomb, 3000);
    FinishSlowAd();
    EXPECT_EQ(Progress().BombBoostCount(), 1);

    AskForSlowAd("Shop/Free");
    FinishSlowAd();
    EXPECT_EQ(Progress().BombBoostCount(), 2);
    EXPECT_EQ(Progress().ScrewDriverBoostCount(), 2);
    EXPECT_FALSE(IsShown("Shop"));
}

TEST_F(UIControllerTest, AClaimPaysReportsAndLoadsTheNextLevel) {
    http.Answer("warehouse.example", 200);
    LoadLevel(7);
    Screens().ShowWinUI(7, 25);
    EXPECT_EQ(ShownText("Win/Claim"), "+25");
    EXPECT_EQ(ShownText("Win/ClaimTriple"), "+75");
    Click("Win/Claim");
    EXPECT_EQ(ShownText("LevelCaption"), "Level 8");

    Screens().ShowWinUI(8, 25);
    Click("Win/ClaimTriple");
    Settle();
    EXPECT_FALSE(IsShown("Win"));
    EXPECT_EQ(Puzzle().Level(), 9);
    // The plain claim paid 25 and the tripled one 3 * 25 = 75.
    EXPECT_EQ(ShownText("HUD/Coins"), "100");
    EXPECT_THAT(
        fakes.analytics.events.Starting("earn"),
        ElementsAre("earn_virtual_currency virtual_currency_name=coin value=25 source=level_7",
                    "earn_virtual_currency virtual_currency_name=coin value=75 source=x3by_watch_ad"));

    // The log requests go out on other threads, so the test waits for both and accepts them in
    // either order.
    ASSERT_TRUE(AwaitThreads([&] { return http.Requests("/resource-log").size() >= 2; }));
    std::vector<std::string> flows;
    for (const engine::HttpRequest& request : http.Requests("/resource-log")) {
        const auto message = support::Unwrap(nlohmann::json::parse(*request.body));
        flows.push_back(fmt::format("{} {} {} {}", message.value("flowType", ""),
                                    message.value("itemType", ""), message.value("itemId", ""),
                                    message.value("amount", 0)));
    }
    EXPECT_THAT(flows, testing::UnorderedElementsAre("Source level 07 25", "Source level x3_08 75"));
}

TEST_F(UIControllerTest, TheBalanceStopsAtItsLimit) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    Progress().SetCoin(kLimit - 1);
    // Half the limit is 1073741823; tripled it is 3221225469, which overflows an int by itself, so
    // neither the tripling nor the sum may wrap.
    Screens().ShowWinUI(kPlainLevel, kLimit / 2);
    Click("Win/ClaimTriple");
    Settle();
    EXPECT_EQ(Progress().Coin(), kLimit);
}

TEST_F(UIControllerTest, ClaimingBeforeTheAdAppearsPaysOnceAndSkipsNoLevel) {
    Screens().ShowWinUI(kPlainLevel, 25);
    AskForSlowAd("Win/ClaimTriple");
    // The plain claim settles this win and loads the next level while the ad is pending. When the
    // ad ends over the next win's panel, it must neither add 75 nor move on a level.
    Click("Win/Claim");
    Screens().ShowWinUI(kPlainLevel + 1, 25);
    FinishSlowAd();
    EXPECT_EQ(Progress().Coin(), 25);
    EXPECT_EQ(Puzzle().Level(), kPlainLevel + 1);
}

TEST_F(UIControllerTest, AnAdGivesExtraTimeUnlessThePlayerHasRetried) {
    // Both screws hold the bar and nobody moves them, so the one-second clock is sure to run out.
    auto level = support::LevelSketch({{-2, 0}, {2, 0}}, {0, 1}).Bar(0, 1);
    level.time = 1;
    LoadLevel(level);
    EXPECT_EQ(ShownText("Countdown"), "00:01");

    AskForSlowAd("Lose/ExtendTime");
    Click("Lose/Retry");
    EXPECT_FALSE(IsShown("Lose"));
    ASSERT_TRUE(RunUntil([] { return IsShown("Lose"); }));
    // This ad belongs to the attempt given up by Retry, so it must not revive the new one, which
    // has been lost as well.
    FinishSlowAd();
    EXPECT_EQ(State(), GameState::Lose);

    AskForSlowAd("Lose/ExtendTime");
    FinishSlowAd();
    EXPECT_FALSE(IsShown("Lose"));
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(ShownText("Countdown"), "01:00");
}

TEST_F(UIControllerTest, TheRatePopupComesBeforeTheWinPanelUntilThePlayerHasRated) {
    // With no screw in either hole the bar falls by itself, and the level is won without a move.
    const auto unheld = support::LevelSketch({{-2, 0}, {2, 0}}, {}).Bar(0, 1);
    for (const std::string answer : {"Later", "Rate now"}) {
        LoadLevel(unheld, 7);
        ASSERT_TRUE(AwaitState(GameState::Complete));
        EXPECT_FALSE(IsShown("Win"));
        Click("Rate/" + answer);
        // A second click must not answer twice: the store page is opened once in the whole test.
        support::Click(*this, "Rate/" + answer);
        EXPECT_EQ(Progress().HasRated(), answer != "Later");
        Click("Win/Claim");
    }
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=org.example.Unfasten"));

    LoadLevel(unheld, 7);
    ASSERT_TRUE(RunUntil([] { return IsShown("Win") || IsShown("Rate"); }));
    EXPECT_FALSE(IsShown("Rate"));
}

// Each case loads a board, counts its screws, makes its taps and compares. A tap that leaked
// through a popup would lift one of the screws packed beneath it.
TEST_F(UIControllerTest, ATapOnAPopupIsThePopupsAloneAndEveryOtherReachesTheBoard) {
    // A bar, which a level needs, above a screw within reach of every point of the middle of the view.
    std::vector<glm::vec2> holes{{-2, 9}, {2, 9}};
    // Steps of 0.8 give 13 columns and 17 rows; the limits lie 0.05 past the last of them, as the
    // summed floats may overshoot 4.8 and 6.4 slightly.
    for (float x = -4.8F; x <= 4.85F; x += 0.8F) {
        for (float y = -6.4F; y <= 6.45F; y += 0.8F) {
            holes.emplace_back(x, y);
        }
    }
    std::vector<int> everyHole(holes.size());
    std::iota(everyHole.begin(), everyHole.end(), 0);
    const auto screws = support::LevelSketch(holes, everyHole).Bar(0, 1);
    const auto oneBar = support::LevelSketch({{-2, 0}, {2, 0}, {-2, 4}, {2, 4}}, {0, 1}).Bar(0, 1);
    // A lifted screw still counts as in its hole, so this number falls only when one is removed.
    const auto screwsLeft = [] {
        int count = 0;
        for (int hole = 0; hole < std::ssize(Puzzle().LevelData().board.holes); ++hole) {
            count += Puzzle().ScrewInHole(hole) != nullptr ? 1 : 0;
        }
        return count;
    };
    const auto onScrews = [&] { LoadLevel(screws); };
    const auto onOneBar = [&] {
        // One of each, as a booster with none left opens the shop instead of being armed.
        Progress().SetScrewDriverBoostCount(1);
        Progress().SetBombBoostCount(1);
        LoadLevel(oneBar, 10);
    };
    const auto armAndTap = [this](const std::string& booster, glm::vec2 point) {
        Click("Boosters/" + booster);
        Tap(point);
    };
    engine::Ref<engine::GameObject> nextStart;
    const auto claimTheDailyGift = [&] {
        // Moves the clock on by a day so that a gift is due, then builds a new panel to claim it
        // from.
        clock.SetLocalNow(clock.LocalNow() + std::chrono::days(1));
        engine::World::Instance().Build([&] {
            nextStart = app::CreateCanvas("Next start", app::theme::kPopupOrder);
            app::BuildDailyPanel(*nextStart);
        });
        Click("Daily/Claim");
    };

    // Rows that name no effect get None, since an omitted member is zero-initialised and None is
    // the first value.
    enum class Effect { None, Lifted, Removed };
    const struct {
        const char* what;
        std::function<void()> load;
        std::function<void()> play;
        Effect effect;
    } cases[] = {
        {"the settings' music row", onScrews,
         [&] {
             Click("OpenSettings");
             Click("Settings/Music");
         }},
        {"the notice", onScrews,
         [&] {
             Screens().OpenNotice("Locked");
             Click("Notice/OK");
         }},
        {"the booster shop", onScrews,
         [&] {
             Screens().GetBoosterPopup(BoosterType::Bomb, 3000);
             Click("Shop/Buy");
         }},
        {"the daily reward's claim", onScrews, claimTheDailyGift},
        {"the rate popup", onScrews,
         [&] {
             Screens().OpenRate({});
             Click("Rate/Later");
         }},
        {"the open board", onOneBar,
         [&] {
             Tap({-2, 0});
         },
         Effect::Lifted},
        {"an armed screwdriver", onOneBar,
         [&] {
             armAndTap("ScrewDriver", {-2, 0});
         },
         Effect::Removed},
        {"an armed bomb", onOneBar,
         [&] {
             armAndTap("Bomb", {0, 0});
         },
         Effect::Removed},
        {"the hand of the first level", [&] { LoadLevel(1); },
         [&] {
             ASSERT_TRUE(RunUntil([] { return IsShown("hand"); }));
             RunFor(1s);
             // Unlike the popups, the hand must let a tap through to the screw.
             Tap(Puzzle().HolePoint(1));
         },
         Effect::Lifted},
        // It stays open, and so comes last.
        {"the developer panel", onScrews,
         [&] {
             for (int tap = 0; tap < 5; ++tap) {
                 support::Click(*this, "CheatButton");
             }
             Click("CodeField");
         }},
    };
    for (const auto& [what, load, play, effect] : cases) {
        SCOPED_TRACE(what);
        load();
        const int before = screwsLeft();
        play();
        // Both checks run for each case, so None allows neither a held screw nor a missing one.
        EXPECT_EQ(Puzzle().HeldScrew() != nullptr, effect == Effect::Lifted);
        EXPECT_EQ(screwsLeft() < before, effect == Effect::Removed);
        Settle();
    }
}
} // namespace
