#pragma once

#include <string>

#include "core/singleton_mono_dont_destroy.h"
#include "engine/base/delegate.h"

/// The ad service as the game sees it: it loads and shows ads. Most callers want `AdsManager`, which adds the
/// pacing, the counters and the result analytics. Any callback may be empty. Main thread only.
class AdvertisementManager : public SingletonMonoDontDestroy<AdvertisementManager> {
public:
    /// Secrets, from the settings. The Android key serves every platform but iOS.
    std::string iosMediationAppKey;
    std::string androidMediationAppKey;

    /// Where the current interstitial and rewarded ad were asked for; their analytics events carry these.
    std::string locationInterstitial;
    std::string buttonNameInterstitial;
    std::string locationReward;
    std::string buttonNameReward;

    virtual bool TestMode() const { return _testMode; }
    virtual void SetTestMode(bool value) { _testMode = value; }

    /// Whether a rewarded ad is loaded.
    virtual bool IsReadyVideo() const { return _isReadyVideo; }
    virtual void SetIsReadyVideo(bool value) { _isReadyVideo = value; }

    virtual bool IsLoadedInterstitial() const { return _isLoadedInterstitial; }
    virtual void SetIsLoadedInterstitial(bool value) { _isLoadedInterstitial = value; }

    virtual void Init() = 0;

    /// Shows the loaded rewarded ad; without one, no callback runs. `finished` runs at the reward and
    /// `skipped` at a close before it, so a reward that comes after the close runs both.
    virtual void ShowVideo(engine::Action finished, engine::Action failed = {},
                           engine::Action skipped = {}) = 0;

    /// Loads an interstitial unless one is loaded. An empty argument keeps the stored one.
    virtual void RequestInterstitial(const std::string& location, const std::string& buttonName) = 0;

    /// Answers false, and runs neither callback, when the last one closed too recently or none is loaded.
    /// `success` runs as the ad opens, not when it closes.
    virtual bool ShowInterstitial(engine::Action success, engine::Action failed) = 0;

    /// Starts the mediation service, once. From then on an ad of each kind is kept loaded.
    virtual void LoadAds() = 0;

    /// Show and hide the banner.
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// Shows the held app-open ad to a player who has been away.
    virtual void ShowAppOpenAds() = 0;
    virtual bool isReadyAppOpenAds() const = 0;

private:
    bool _testMode = false;
    bool _isReadyVideo = false;
    bool _isLoadedInterstitial = false;
};
