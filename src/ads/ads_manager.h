#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "core/singleton_mono_dont_destroy.h"
#include "engine/base/delegate.h"

/// Where the puzzle and the screens ask for ads. Around the ad service it adds a rest from interstitials
/// after each reward, the player's ad counts and the analytics of each result.
///
/// A continuation runs a frame after the ad's result, and may be empty. Main thread only.
class AdsManager final : public SingletonMonoDontDestroy<AdsManager> {
public:
    /// Analytics gets the names as they are spelt here.
    enum class AdsType { Rewarded, Intersititial };
    BOOST_DESCRIBE_NESTED_ENUM(AdsType, Rewarded, Intersititial)

    /// Handed to the ad service at the start.
    bool testMode = false;

    /// Being reached is all the set-up that this manager needs.
    void Init() {}

    /// When it answers true, `onAdFinish` runs as the ad opens, or else `onAdFail`. When it answers false
    /// neither runs, and the caller goes on by itself.
    bool ShowInterstitialAds(const std::string& location, const std::string& buttonName,
                             engine::Action onAdFinish, engine::Action onAdFail);

    /// At most one continuation runs; none does when no ad is loaded. An ad that is closed before its reward
    /// counts as skipped, even if the reward comes later.
    void ShowRewardVideo(const std::string& location, const std::string& buttonName,
                         engine::Action finishVideo, engine::Action failedVideo = {},
                         engine::Action skippedVideo = {});

    /// Whether a rewarded ad is loaded.
    bool HaveAds() const;

    /// False for 10 s of real time after each reward.
    bool CanWatchInterstitialAds() const { return _canWatchInterstitialAds; }

    /// These four go straight to the ad service.
    void RequestInterstitial(const std::string& location, const std::string& buttonName) const;
    void LoadBannerAds() const;
    void DestroyBannerAds() const;
    void ShowAppOpenAds() const;

    /// Reports the milestone when the player has seen exactly 10 or 20 ads.
    void TrackingTotalAds() const;

    /// Forgets every pending continuation.
    void ClearAction();

    /// @name The ad service's results. Each runs its continuation a frame later and drops the others of the
    /// same kind of ad.
    /// @{
    void InterAdCallBackSuccessHandle();
    void InterAdFailedCallBackHandle();
    void RewardAdCallBackSuccessHandle();
    void RewardAdFailedCallBackHandle();
    void AdSkipCallBackHandle();
    /// @}

    /// @name For an app-open ad that something else serves: these report its steps.
    /// @{
    void OnOpenAppAdsClosed(const std::string& info) const;
    void OnOpenAppAdsRequest(const std::string& info) const;
    void OnOpenAppAdsFill(const std::string& info) const;
    /// @}

    /// The ad service reports clicks itself.
    void RewardAdsClick() const {}

private:
    /// What is pending on the current ad of one kind.
    struct Continuations {
        engine::Action finish;
        engine::Action failed;
        engine::Action skipped;
    };

    void Awake() override;
    void Start() override;

    void Defer(Continuations& pending, engine::Action Continuations::*result);
    void CountInterstitial(const std::string& location, const std::string& buttonName) const;
    void CountReward(const std::string& location, const std::string& buttonName) const;
    void BlockInterstitials();

    Continuations _interstitial;
    Continuations _rewarded;
    engine::RoutineId _delayInterstitialAds = engine::RoutineId::None;
    bool _canWatchInterstitialAds = true;
};
