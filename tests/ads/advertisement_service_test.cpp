/*
 * Drives `AdvertisementManager` directly to check start-up, spacing, load retries, revenue reports
 * and the app-open ad shown on a return to the game. Fakes are held or told how to answer, time is
 * moved on through frames or by setting the wall clock, and the calls and events recorded are
 * compared. Some callbacks are raised on a second thread that is joined before frames run, so the
 * results have to cross to the main thread to be seen.
 */
#include <thread>

#include "ads_fixture.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"

namespace {

using namespace std::chrono_literals;
using services::ServiceError;
using support::AdPlay;
using testing::ElementsAre;
using testing::IsEmpty;

using AdService = AdsFixture;

TEST_F(AdService, StartsTheMediationOnceAndLoadsOnlyWhenThatIsReady) {
    mediation.start.Hold();
    StartAds();
    // The second start comes while the first is still held, and must not add another set of calls
    // to the mediation.
    StartAds();
    EXPECT_EQ(mediation.interstitialAd.load.Count(), 0);
    mediation.start.Answer();
    Settle();
    EXPECT_THAT(mediation.calls.Lines(),
                ElementsAre("metadata is_child_directed=false", "track network true", "ad quality b37e90c4",
                            "start b37e90c4 Banner Interstitial RewardedVideo", "validate"));
    EXPECT_TRUE(Service().IsLoadedInterstitial() && Service().IsReadyVideo() && mediation.bannerAd.ready);

    events.Take();
    // An interstitial is already loaded here, so the request just stores the new location and
    // sends no event.
    Service().RequestInterstitial("shop", "");
    EXPECT_EQ(Service().locationInterstitial, "shop");
    EXPECT_THAT(events.Lines(), IsEmpty());
}

TEST_F(AdService, InterstitialsAreSpacedByLevelFromTheLastClose) {
    StartAds();
    mediation.interstitialAd.play = AdPlay::Manual;
    // The levels sit on both sides of each step: 10 still waits 40 s and 11 waits 35 s; 25 still
    // waits 35 s and 26 waits 30 s.
    const std::vector<std::pair<int, std::chrono::seconds>> cases = {
        {10, 40s}, {11, 35s}, {25, 35s}, {26, 30s}};
    for (const auto& [level, spacing] : cases) {
        GameController::Instance()->SetLevel(level);
        const engine::LocalTime closed = clock.LocalNow();
        // Besides starting the wait, the close gets the next ad loaded, which lets every round
        // show one.
        mediation.interstitial.onClosed.Raise();
        Settle();
        clock.SetLocalNow(closed + spacing);
        // Refused at exactly the spacing after the close, accepted one frame later.
        EXPECT_FALSE(Service().ShowInterstitial({}, {})) << level;
        RunFrames();
        EXPECT_TRUE(Service().ShowInterstitial({}, {})) << level;
    }
    // The last ad shown was never closed, so no replacement was loaded.
    EXPECT_FALSE(Service().ShowInterstitial({}, {})) << "none is loaded";
}

TEST_F(AdService, FailedLoadsAreRetriedAfterSixSecondsOfGameTimeExceptTheBanners) {
    for (auto* slot : {&mediation.interstitialAd, &mediation.rewardedAd, &mediation.bannerAd}) {
        // The answer stays in force, so retries fail as well and the load counts keep rising.
        slot->load.WillAnswer(ServiceError{509, "no fill"});
    }
    const auto loads = [&] {
        return std::vector{mediation.interstitialAd.load.Count(), mediation.rewardedAd.load.Count(),
                           mediation.bannerAd.load.Count()};
    };
    StartAds();
    EXPECT_THAT(events.Starting("ad_retry"), ElementsAre("ad_retry location=InterAds button_name=",
                                                         "ad_retry location=RewardAds button_name="));
    EXPECT_THAT(events.Starting("ad_inter_load"), ElementsAre("ad_inter_load_fail errormsg=no fill"));

    // Ten seconds with game time stopped must not bring a retry nearer. After that, 5.8 s is still
    // short of the first one, and 5.8 + 6.5 = 12.3 s covers two, at about 6 and 12 s, making three
    // loads in all. The banner stays at one.
    engine::Time::Instance().SetScale(0);
    RunFor(10s);
    engine::Time::Instance().SetScale(1);
    RunFor(5.8s);
    EXPECT_THAT(loads(), ElementsAre(1, 1, 1));
    RunFor(6.5s);
    EXPECT_THAT(loads(), ElementsAre(3, 3, 1));
}

TEST_F(AdService, RevenueFromAnotherThreadReachesBothServicesOnTheMainOne) {
    StartAdsQuietly();
    std::jthread([this] {
        // Three impressions are raised but two are reported: the one without data is dropped,
        // while the one without revenue goes out as zero.
        mediation.onImpression.Raise(std::nullopt);
        mediation.onImpression.Raise(services::ImpressionData{"net", "unit", "Banner", 0.0125});
        mediation.onImpression.Raise(services::ImpressionData{"net", "unit", "Banner"});
    }).join();
    RunFrames();
    const std::string start =
        "ad_impression ad_platform=fake_platform ad_source=net ad_unit_name=unit "
        "ad_format=Banner currency=USD ";
    EXPECT_THAT(events.Lines(), ElementsAre(start + "value:0.0125", start + "value:0.0"));
    EXPECT_THAT(fakes.secondAnalytics.events.Lines(),
                ElementsAre(testing::HasSubstr(";revenue=0.0125;"), testing::HasSubstr(";revenue=0;")));
}

struct AppOpenAd : AdsFixture {
    /// Pauses, lets the wall clock jump by `jump`, and resumes.
    void LeaveAndReturn(std::chrono::seconds jump = 0s) {
        // The application stays paused for as long as this hold exists. The frames after it let
        // the pause be noticed before the clock moves, and the reset further down is the return
        // itself.
        engine::Hold pause = engine::Application::Instance().HoldPaused();
        RunFrames();
        clock.SetLocalNow(clock.LocalNow() + jump);
        pause.reset();
        Settle();
    }

    support::FakeAppOpenAds& source = fakes.appOpenAds;
};

TEST_F(AppOpenAd, ShowsOnEveryReturnButTheFirstAndThoseFromOtherAds) {
    StartAds();
    // One entry for each thing that uses up the next return: nothing at all, as the first return
    // never shows an ad, then an interstitial, then a rewarded video. In each round three returns
    // therefore give two app-open ads.
    const std::vector<engine::Action> disarming = {
        [] {},
        [] { Service().ShowInterstitial({}, {}); },
        [] { Service().ShowVideo({}); },
    };
    for (const engine::Action& disarm : disarming) {
        source.shows = 0;
        disarm();
        LeaveAndReturn();
        EXPECT_EQ(source.shows, 0);
        LeaveAndReturn();
        LeaveAndReturn();
        EXPECT_EQ(source.shows, 2);
    }
    // The count is not reset here, so it stays at 2 if the return with the clock set back shows
    // nothing.
    LeaveAndReturn(-60s);
    EXPECT_EQ(source.shows, 2) << "the clock was set back";
    // Three rounds of three returns and the one with the clock set back make ten; the mediation
    // hears of a return whether or not an ad is shown.
    EXPECT_EQ(mediation.calls.Starting("resume").size(), 10U);
}

TEST_F(AppOpenAd, AShownAdIsReportedAndTheReturnFromItShowsNoOther) {
    StartAdsQuietly();
    source.play = AdPlay::Manual;
    LeaveAndReturn();
    // The first return shows nothing, so the ad comes up on this second one.
    LeaveAndReturn();
    std::jthread([this] {
        source.handlers.opened();
        source.handlers.paid(12'000);
    }).join();
    // The ad is still open during this return, which must not show another.
    LeaveAndReturn();
    source.handlers.closed();
    Settle();

    EXPECT_EQ(source.shows, 1);
    Lines expected;
    // The list is matched in full and in order; the closing "request" and "fill" show that a close
    // loads the next ad.
    for (const char* step : {"impress", "impress", "impress", "closed", "request", "fill"}) {
        expected.push_back(std::string("ad_oaa_") + step + " location= button_name=");
    }
    EXPECT_EQ(events.Lines(), expected);
    EXPECT_THAT(fakes.secondAnalytics.events.Lines(),
                ElementsAre("ad OpenApp ",
                            "ad_impression Type=App Open;location=None;revenue=12000;ad_network=fake_network;"
                            "ad_unit=app-unit-7081655127730846/2968130472;current_level=1;"));
}

TEST_F(AppOpenAd, LoadingGivesUpAfterThreeFailuresOrAFailedShowUntilTheNextReturn) {
    source.load.WillAnswer(ServiceError{3, "no fill"});
    StartAds();
    LeaveAndReturn();
    // Three failures end the attempts; the next return starts another three, which makes six.
    EXPECT_EQ(source.load.Count(), 3);
    LeaveAndReturn();
    EXPECT_EQ(source.load.Count(), 6);

    source.load.WillAnswer(std::nullopt);
    source.play = AdPlay::FailsToShow;
    // This return has no ad to show but loads one, the seventh load. The next return tries to show
    // it and fails, which leaves no ad ready and starts no new load.
    LeaveAndReturn();
    EXPECT_TRUE(Service().isReadyAppOpenAds());
    LeaveAndReturn();
    EXPECT_FALSE(Service().isReadyAppOpenAds());
    EXPECT_EQ(source.load.Count(), 7);
}

} // namespace
