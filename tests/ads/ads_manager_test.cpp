/*
 * Checks the calls for showing interstitial and rewarded ads that go through `AdsManager`, with
 * the mediation faked. A test picks how the fake ad plays, asks for it, runs frames so that
 * deferred results arrive, and then compares the names in `ran` and the events sent. `TakeRan` and
 * `events.Take` empty what they return, so consecutive steps in one test do not see each other's
 * results.
 */
#include "ads_fixture.h"
#include "engine/scene/time.h"

namespace {

using namespace std::chrono_literals;
using support::AdPlay;
using testing::ElementsAre;
using testing::IsEmpty;

// Ads are loaded and the start-up events dropped before the test body, so a test can match the
// whole event list.
struct AdFacade : AdsFixture {
    AdFacade() { StartAdsQuietly(); }

    // The result tells whether the request was accepted; a show that fails later still returns
    // true and reports through the second callback.
    bool ShowInterstitial() {
        return Ads().ShowInterstitialAds("win", "", Note("opened"), Note("not shown"));
    }

    void ShowRewarded() {
        Ads().ShowRewardVideo("lose", "extend_time", Note("paid"), Note("failed"), Note("skipped"));
    }
};

TEST_F(AdFacade, ARewardedAdRunsOneContinuationAndOnlyAWatchedOneCounts) {
    struct Case {
        AdPlay play;
        std::string continuation;
        std::string event;
        int count;
    };
    // The skipped case is repeated after the watched one because the player's count carries over:
    // it has to stay at 1, neither growing nor going back to 0.
    const std::vector<Case> cases = {
        {AdPlay::Skipped, "skipped", "ad_rv_skip", 0},
        {AdPlay::FailsToShow, "failed", "ad_rv_fail", 0},
        {AdPlay::Watched, "paid", "ad_rv_success", 1},
        {AdPlay::Skipped, "skipped", "ad_rv_skip", 1},
    };
    for (const Case& each : cases) {
        mediation.rewardedAd.play = each.play;
        ShowRewarded();
        Settle();
        EXPECT_THAT(TakeRan(), ElementsAre(each.continuation));
        EXPECT_THAT(events.Take(), testing::Contains(each.event + " location=lose button_name=extend_time"));
        EXPECT_EQ(Player().NumberAds(), each.count);
    }
}

// With no ad ready, none of the three continuations runs, so a caller cannot count on hearing
// back.
TEST_F(AdFacade, WithoutALoadedAdOnlyTheClickIsReported) {
    mediation.rewardedAd.ready = false;
    ShowRewarded();
    Settle();
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_THAT(events.Lines(), ElementsAre("ad_rv_click location=lose button_name=extend_time"));
}

TEST_F(AdFacade, AnInterstitialContinuesAFrameAfterItOpensOrFails) {
    mediation.interstitialAd.play = AdPlay::FailsToShow;
    ASSERT_TRUE(ShowInterstitial());
    Settle();
    EXPECT_THAT(TakeRan(), ElementsAre("not shown"));
    EXPECT_EQ(events.Starting("ad_interstitial_fail location=win").size(), 1U);

    // `Manual` leaves opening and closing to the test, which can then look at the state between
    // the event and the next frame.
    mediation.interstitialAd.play = AdPlay::Manual;
    ASSERT_TRUE(ShowInterstitial());
    mediation.interstitial.onOpened.Raise();
    EXPECT_THAT(ran, IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeRan(), ElementsAre("opened"));
    EXPECT_EQ(Player().InterstititialAdsCount(), 1);

    mediation.interstitial.onClosed.Raise();
    Settle();
    // Straight after a close the next request is refused, and a refusal runs neither continuation.
    EXPECT_FALSE(ShowInterstitial());
    Settle();
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(AdFacade, EachRewardBlocksInterstitialsForTenSecondsOfRealTime) {
    ShowRewarded();
    RunFor(8s);
    ShowRewarded();
    Settle();
    // The second reward restarts the wait: 9.8 s later the first is over 17 s old, yet
    // interstitials are still blocked. At 10.1 s they are allowed. Game time is stopped
    // throughout, so a wait measured in scaled time would not end.
    engine::Time::Instance().SetScale(0);
    RunFor(9.8s);
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(events.Starting("ad_interstitial_eligible"), IsEmpty());
    RunFor(0.3s);
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(AdFacade, AResultLeavesTheOtherKindsContinuationsAlone) {
    mediation.rewardedAd.play = AdPlay::Skipped;
    mediation.interstitialAd.play = AdPlay::Manual;
    ShowRewarded();
    ASSERT_TRUE(ShowInterstitial());
    Settle();

    // The interstitial from the first half is still waiting to open when a second rewarded ad is
    // asked for. Its "opened" must survive that request, and "paid" must survive the opening.
    mediation.rewardedAd.play = AdPlay::Manual;
    ShowRewarded();
    mediation.interstitial.onOpened.Raise();
    Settle();
    mediation.rewarded.onRewarded.Raise();
    Settle();
    EXPECT_THAT(ran, ElementsAre("skipped", "opened", "paid"));
}

TEST_F(AdFacade, ClearActionDropsBothKinds) {
    ShowRewarded();
    ASSERT_TRUE(ShowInterstitial());
    // Called before any frame has run, so both results are still pending when the callbacks are
    // dropped.
    Ads().ClearAction();
    Settle();
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(AdFacade, AContinuationMayAskForTheNextAd) {
    // The inner request is made while the outer reward is being delivered. Clearing the stored
    // callbacks after running one, instead of before, would lose the inner "paid".
    Ads().ShowRewardVideo("daily", "", [this] { ShowRewarded(); });
    RunFrames(10);
    EXPECT_THAT(ran, ElementsAre("paid"));
}

TEST_F(AdFacade, ARewardAfterTheCloseReachesOnlyADirectCallerOfTheService) {
    mediation.rewardedAd.play = AdPlay::Skipped;
    // Settling first lets the skipped ad close, so the reward raised next arrives after the close.
    const auto rewardLate = [this] {
        Settle();
        mediation.rewarded.onRewarded.Raise();
        Settle();
        return TakeRan();
    };
    ShowRewarded();
    EXPECT_THAT(rewardLate(), ElementsAre("skipped"));
    Service().ShowVideo(Note("paid"), Note("failed"), Note("skipped"));
    EXPECT_THAT(rewardLate(), ElementsAre("skipped", "paid"));

    // A caller for whom no ad is loaded sees nothing, and so is paid nothing for the ad before.
    ShowRewarded();
    Settle();
    mediation.rewardedAd.ready = false;
    // This request shows nothing, so its callback must not be tied to the earlier ad, whose late
    // reward is about to arrive.
    Service().ShowVideo(Note("paid for another's ad"));
    EXPECT_THAT(rewardLate(), ElementsAre("skipped"));
}

TEST_F(AdFacade, AMilestoneSeesTheCountAfterARewardButBeforeAnInterstitial) {
    // The milestone uses both counts together. The reward makes 9 + 1 = 10; the interstitial
    // reports 10 again, as it is not yet counted itself; then 18 + 2 = 20.
    Player().interstitialAds = 9;
    ShowRewarded();
    RunFor(11s);
    ASSERT_TRUE(ShowInterstitial());
    Settle();
    Player().interstitialAds = 18;
    ShowRewarded();
    Settle();
    EXPECT_THAT(events.Starting("ads_complete"),
                ElementsAre("ads_complete_10", "ads_complete_10", "ads_complete_20"));
}

TEST_F(AdFacade, TheTestFlagPaysAtOnceAndShowsNothing) {
    GameManager::Instance()->isTest = true;
    EXPECT_FALSE(ShowInterstitial());
    ShowRewarded();
    // Checked before any frame runs, which shows that the payment is not deferred.
    EXPECT_THAT(ran, ElementsAre("paid"));
    Settle();
    EXPECT_EQ(mediation.rewardedAd.shows + mediation.interstitialAd.shows, 0);
    EXPECT_EQ(Player().NumberAds(), 0);
}

} // namespace
