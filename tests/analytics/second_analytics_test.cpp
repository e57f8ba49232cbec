/*
 * Checks what the second analytics service receives: clicks, ad impressions and the remote values
 * it supplies. The location of a rewarded ad travels through the static
 * `TrackingManager::rewardLocation`, which is set before the impression and emptied by the first
 * rewarded one reported.
 */
#include <gmock/gmock.h>

#include "analytics/tracking_manager.h"
#include "analytics/tracking_remote_config.h"
#include "core/button_clicks.h"
#include "engine/io/preferences.h"
#include "support/service_bench.h"

namespace {

using testing::ElementsAre;

struct SecondAnalytics : testing::Test, support::ServiceBench {
    support::FakeSecondAnalytics& service = fakes.secondAnalytics;
};

TEST_F(SecondAnalytics, AClickIsOneNameToTheFirstServiceAndTwoValuesToTheSecond) {
    StartAnalytics();
    Extension::TrackEvent("daily", "", true);
    Extension::TrackEvent("booster", "Bomb", true);
    // The false flag keeps a click from the second service; the first gets it regardless.
    Extension::TrackEvent("quiet", "", false);
    EXPECT_THAT(fakes.analytics.events.Lines(),
                ElementsAre("button_click_daily", "button_click_booster_Bomb", "button_click_quiet"));
    EXPECT_THAT(service.events.Lines(),
                ElementsAre("Button_clicked name=daily;", "Button_clicked name=booster;value=Bomb;"));
}

TEST_F(SecondAnalytics, OnlyTheNextRewardedImpressionGetsTheRewardsLocation) {
    TrackingManager::rewardLocation = "lose";
    // A banner reports "None" and leaves the stored location for the rewarded ad after it. That
    // one is recognised inside a longer name and in any letter case, and takes the location, so
    // the last impression has an empty one.
    TrackingManager::TrackAdImpression("Banner", "0.5", "net", "unit");
    TrackingManager::TrackAdImpression("MyREWARDed", "1", "net", "unit");
    // The level in an impression is read from this preference at the time of the report: 1 while
    // unset, then 9.
    engine::ObscuredPreferences::Instance().SetInt("best_level", 9);
    TrackingManager::TrackAdImpression("reward", "2", "net", "unit");
    EXPECT_THAT(
        service.events.Lines(),
        ElementsAre(
            "ad_impression "
            "Type=Banner;location=None;revenue=0.5;ad_network=net;ad_unit=unit;current_level=1;",
            "ad_impression "
            "Type=MyREWARDed;location=lose;revenue=1;ad_network=net;ad_unit=unit;current_level=1;",
            "ad_impression Type=reward;location=;revenue=2;ad_network=net;ad_unit=unit;current_level=9;"));
}

TEST_F(SecondAnalytics, RemoteValuesAreLoadedOnceAndAreDefaultsUntilThen) {
    service.remoteValues = {{"colour", "red"}};
    service.remoteValuesLoad.Hold();
    StartAnalytics();
    EXPECT_THAT(service.setUp.Lines(), ElementsAre("start", "push notifications"));

    TrackingRemoteConfig& config = *TrackingRemoteConfig::Instance();
    // Starting analytics has already begun the load, so this second call must not begin another;
    // the count at the end stays at 1.
    config.Initialize();
    EXPECT_EQ(config.GetRemoteConfigValue("colour", "grey"), "grey");
    service.remoteValuesLoad.Answer();
    // The loaded value is served as soon as the answer is in, without a frame in between.
    EXPECT_EQ(config.GetRemoteConfigValue("colour", "grey"), "red");
    EXPECT_EQ(service.remoteValuesLoad.Count(), 1);
}

} // namespace
