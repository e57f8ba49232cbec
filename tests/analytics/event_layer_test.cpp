/*
 * Sends events and user properties through the shared `EventTrackingBase` and compares the exact
 * text that a fake analytics service records. Once the service's dependencies are available,
 * events go out at once, while properties are applied on a later frame, so tests run frames before
 * reading them. Until then events are cached up to a limit. Further tests cover the counts kept in
 * preferences and the install referrer.
 */
#include <limits>

#include <gmock/gmock.h>

#include "analytics/toolkit/android_referrer.h"
#include "engine/io/preferences.h"
#include "support/service_bench.h"

namespace {

using namespace std::chrono_literals;
using services::DependencyStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct EventLayer : testing::Test, support::ServiceBench {
    static EventTrackingBase& Layer() { return BaseTracking::EventTracking(); }

    support::FakeAnalytics& service = fakes.analytics;
};

TEST_F(EventLayer, EventsWaitForReadinessAndPropertiesDoNot) {
    service.dependencies.Hold();
    StartAnalytics();
    EXPECT_TRUE(service.collectionEnabled);
    Layer().CustomEvent("first");
    // A property set before the service is ready is not cached; it is still missing after the
    // frames below.
    Layer().SetCustomProperty("early", 1);

    // The answer arrives on a worker thread and takes effect on the next frame, so "second" joins
    // the cache too. The cache is emptied in order before "third" is sent directly.
    service.dependencies.AnswerOnWorker(DependencyStatus::Available);
    Layer().CustomEvent("second");
    EXPECT_THAT(service.events.Lines(), IsEmpty());
    RunFrames();
    Layer().CustomEvent("third");
    EXPECT_THAT(service.events.Lines(), ElementsAre("first", "second", "third"));

    // The name is put in lower case and the value padded to two digits: `Days_Played` 3 becomes
    // `days_played=03`.
    Layer().SetCustomProperty("Days_Played", 3);
    EXPECT_THAT(service.properties.Lines(), IsEmpty());
    RunFrames();
    EXPECT_THAT(service.properties.Lines(), ElementsAre("days_played=03"));
}

TEST_F(EventLayer, AFullCacheGivesUpItsOldestEvents) {
    service.dependencies.Hold();
    StartAnalytics();
    // The cache holds 1000 events, so of 0 to 1001 the first two are dropped and "2" becomes the
    // oldest.
    for (int i = 0; i < 1002; ++i) {
        Layer().CustomEvent(std::to_string(i));
    }
    service.dependencies.Answer(DependencyStatus::Available);
    RunFrames();
    ASSERT_EQ(service.events.Lines().size(), 1000U);
    EXPECT_EQ(service.events.Lines().front(), "2");
    EXPECT_EQ(service.events.Lines().back(), "1001");
}

TEST_F(EventLayer, NothingIsSentWhenTheDependenciesAreMissing) {
    service.dependencies.WillAnswer(DependencyStatus::UnavailableMissing);
    StartAnalytics();
    Layer().CustomEvent("lost");
    Layer().SetUserId("nobody");
    RunFrames();
    EXPECT_THAT(service.events.Lines(), IsEmpty());
    EXPECT_THAT(service.properties.Lines(), IsEmpty());
    // The two lost calls add no errors of their own; the one entry names the status that stopped
    // the service.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("UnavailableMissing")));
}

TEST_F(EventLayer, BuildersKeepTheNamesTypesAndOrderThatReportsRelyOn) {
    StartAnalytics();
    // The empty value is kept and b stays ahead of a: parameters are neither filtered nor sorted.
    Layer().CustomEvent("custom", {{"b", ""}, {"a", "1"}});
    Layer().EventAdsCheck("ad_rv_request");
    Layer().EventAdsImpression("show", "Rewarded", "Battle", true, {{"extra", "x"}});
    Layer().UpdateResource("Resources", "Gold", "shop", 5, TypeActionResources::Spend);
    Layer().ButtonClick("menu", "play");
    Layer().StageEnd(3, true, false, 1, 2, 3, 4, 0.5F, 6);
    Layer().EventInGameAction(7, 0, 1.5F, 12);
    // Reports match on this text, so spellings such as `update_resouce` and `button_click_` must
    // stay as they are. Types count too: `level_id=07` is padded text, whereas `stage:3` and
    // `ingame_duration:1.5` are numbers. The first argument and the flag given to
    // `EventAdsImpression` do not appear in its event.
    EXPECT_THAT(
        service.events.Lines(),
        ElementsAre("custom b= a=1", "ad_rv_request location= button_name=",
                    "ads_impression ad_type=Rewarded ad_location=Battle extra=x",
                    "update_resouce item_category=Resources item_name=Gold source=shop value:5 type=Spend",
                    "button_click_ category=menu name=play",
                    "stage_end stage:3 revive:0 win:1 attack:1.0 hp:2.0 move_speed:3.0 attack_speed:4.0 "
                    "crit_chance:0.5 crit_damage:6.0",
                    "ingame_action level_id=07 level_retry=00 ingame_duration:1.5 action_index=12"));

    Layer().SetProperty_CreatedTimestamp(5'000'000'000);
    Layer().SetProperty_RewardAdsWatchCount(100);
    Layer().SetProperty_Coin(-7);
    Layer().SetProperty_Level(7);
    Layer().SetProperty_PlayTime(4.6F);
    RunFrames();
    // Padding fills up to two digits and cuts nothing: -7 becomes -07, and 100 stays. The level is
    // sent unpadded, and the play time is rounded first, from 4.6 to 05.
    EXPECT_THAT(service.properties.Lines(), ElementsAre("created_timestamp=5000000000", "rv_watched=100",
                                                        "coin=-07", "level=7", "play_time=05"));
}

TEST_F(EventLayer, LevelBuildersCountAttemptsAndOnlyAFirstTryIsABest) {
    StartAnalytics();
    Layer().EventLevelCheck("level_start", 4, 99);
    Layer().EventLevelCheck("level_win", 4, 99);
    RunFor(2s);
    Layer().EventLevelCheck("level_start", 4, 99);
    RunFor(3s);
    Layer().EventLevelCheck("level_win", 4, 99);
    Layer().EventLevelEnd(4, 99, "win");
    RunFrames();
    // The retry number is 00 for the first start and its win, 01 for the second pair, and 02 for
    // the end that follows.
    EXPECT_THAT(service.events.Lines(),
                ElementsAre("level_start level_id=04 level_retry=00", "level_win level_id=04 level_retry=00",
                            "level_start level_id=04 level_retry=01", "level_win level_id=04 level_retry=01",
                            "level_end level_id=04 level_retry=02 result=win"));
    // `best_level` appears once, from the win on the first try. The level time is 3 s, measured
    // from the second start; from the first it would be 5.
    EXPECT_THAT(service.properties.Lines(),
                ElementsAre("game_count=01", "best_level=04", "game_count=02", "current_level_time=03"));
}

TEST_F(EventLayer, CountsThatWereEditedToTheirLimitsStayThere) {
    StartAnalytics();
    // One more game on top of the largest int must stay there instead of wrapping round to a
    // negative count. The attempt count is at the other end of the range and must not leave it
    // either. As the retry is not 0, the win sets no best level.
    engine::PlainPreferences::Instance().SetInt("CountNumberlevel", std::numeric_limits<int>::max());
    engine::PlainPreferences::Instance().SetInt("count_level_5", std::numeric_limits<int>::min());
    Layer().EventLevelCheck("level_win", 5, 0);
    Layer().EventLevelCheck("level_start", 5, 0);
    RunFrames();
    EXPECT_THAT(service.events.Lines(), ElementsAre("level_win level_id=05 level_retry=-2147483648",
                                                    "level_start level_id=05 level_retry=-2147483648"));
    EXPECT_THAT(service.properties.Lines(), ElementsAre("game_count=2147483647"));
}

TEST_F(EventLayer, TheInstallReferrerAnswersItsLinkItsErrorOrNothing) {
    using Error = services::InstallReferrerError;
    struct Case {
        services::InstallDetails details;
        std::string answer;
        std::vector<std::string> errors;
    };
    // No link and no error calls neither callback. An error wins over a link that came with it,
    // and one without a message answers "Unknown" and leaves the message line out of the log.
    const std::vector<Case> cases = {
        {{"campaign=7", std::nullopt}, "success campaign=7", {}},
        {{}, "", {}},
        {{"ignored", Error{2, "gone"}},
         "fail gone",
         {"Error occurred!", "Exception message: gone", "Response code: 2"}},
        {{std::nullopt, Error{3}}, "fail Unknown", {"Error occurred!", "Response code: 3"}},
    };
    for (const Case& each : cases) {
        log.Clear();
        std::string answer;
        fakes.installReferrer.details.WillAnswer(each.details);
        // Both callbacks append to one string, so a second answer, or an answer from both, would
        // show up in the comparison.
        AndroidReferrer::GetInstallReferrer([&](const std::string& text) { answer += "success " + text; },
                                            [&](const std::string& text) { answer += "fail " + text; });
        RunFrames();
        EXPECT_EQ(answer, each.answer);
        EXPECT_EQ(log.Errors(), each.errors);
    }
}

} // namespace
