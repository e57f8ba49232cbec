#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/advertisement_manager.h"
#include "engine/base/clock.h"
#include "engine/base/seconds.h"
#include "services/ad_mediation.h"
#include "services/app_open_ads.h"

/// Serves banner, interstitial and rewarded ads from `services::AdMediation` and app-open ads from
/// `services::AppOpenAds`, and reports each step and all revenue to analytics.
///
/// An app-open ad shows when the application resumes while this service is *armed*. A resume arms it, and
/// showing any other full-screen ad disarms it, so the return from that ad shows nothing.
class AdvertisementService final : public AdvertisementManager {
public:
    /// From the settings.
    std::string appOpenAdUnitId;

    /// This service has nothing to prepare ahead of `LoadAds`.
    void Init() override {}

    /// The cool-downs are fixed, so there is nothing to load.
    void LoadTimeCoolDown() {}

    void LoadAds() override;
    const std::string& MediationAppKey() const;
    static services::AdMediation& Agent() { return services::AdMediation::Instance(); }

    bool IsLoadedInterstitial() const override;
    void RequestInterstitial(const std::string& location, const std::string& buttonName) override;
    bool ShowInterstitial(engine::Action success, engine::Action failed) override;

    /// How long ago the last interstitial must have closed. It follows the level, whatever has been set.
    static engine::Seconds MinTimeToShowInterAfterInter();
    void SetMinTimeToShowInterAfterInter(engine::Seconds value) { _minTimeToShowInterAfterInter = value; }

    /// Always 10 s, whatever the remote configuration says.
    engine::Seconds MinTimeToShowInterAfterReward();

    bool IsReadyVideo() const override;
    void ShowVideo(engine::Action finished, engine::Action failed, engine::Action skipped) override;
    static void LoadRewardedAd();
    void ShowRewardedAd();

    void LoadBanner() override;
    void DestroyBanner() override;

    void ShowAppOpenAds() override;
    bool isReadyAppOpenAds() const override { return _appOpenAd != nullptr; }

    /// Starts a load. A failed one is repeated at once, up to three attempts in a row.
    void RequestAndLoadAppOpenAd();
    static services::AdRequest CreateAdRequest() { return {}; }

    /// Shows the held app-open ad, or loads one for the next time.
    void ShowAppOpenAd();

    /// Always zero, whatever has been set or the remote configuration says.
    engine::Seconds MinTimeToShowOpenAppAds();
    void SetMinTimeToShowOpenAppAds(engine::Seconds value) { _minTimeToShowOpenAppAds = value; }

private:
    static constexpr engine::Seconds kNotRead{-1};

    static std::chrono::duration<double> Since(engine::LocalTime time);
    static std::optional<engine::Seconds> RemoteSeconds(std::string_view key);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void OnMediationInitialized();
    void InitializeInterstitials();
    void InitializeRewardedAds();
    void InitializeBanner();
    void ImpressionSuccessEvent(const std::optional<services::ImpressionData>& impression);

    void TrackInterstitial(std::string_view step) const;
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent(const services::ServiceError& error);
    void InterstitialAdDisplayEvent();
    void InterstitialFailedToDisplayEvent(const services::ServiceError& error);
    void OnInterstitialDismissedEvent();
    static void OnInterstitialClickedEvent();

    void TrackRewarded(std::string_view step) const;
    void TrackRewardedPlacement(std::string_view eventName) const;
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(const services::ServiceError& error);
    void OnRewardedAdFailedToDisplayEvent(const services::ServiceError& error);
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdClickedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();

    void ArmOrShowAppOpenAd(bool paused);
    void OnAppOpenAdLoaded(std::shared_ptr<services::AppOpenAd> ad, const services::MaybeError& error);
    void OnAppOpenAdClosed();
    void OnAppOpenAdFailed(const services::ServiceError& error);
    void OnAppOpenAdOpened();
    void OnAppOpenAdImpressionRecorded();
    void OnAppOpenAdPaid(std::int64_t microUnits);

    bool _isInit = false;

    engine::Action _interSuccess;
    engine::Action _interFail;
    engine::LocalTime _lastTimeCloseInter;
    engine::Seconds _minTimeToShowInterAfterInter = kNotRead;

    engine::Action _finishVideo;
    engine::Action _skipVideo;
    engine::Action _failVideo;
    bool _isAdsRewarded = false;
    engine::LocalTime _lastTimeCloseReward;
    engine::Seconds _minTimeToShowInterAfterReward = kNotRead;

    std::shared_ptr<services::AppOpenAd> _appOpenAd;
    std::string _chosenOpenAppAdUnitId;
    int _oaaRetryCount = 0;
    bool _isReadyToShowOpenAppAds = false; ///< Armed.
    bool _isShowingAppOpenAd = false;
    engine::LocalTime _lastTimeFromMinimize;
    engine::Seconds _minTimeToShowOpenAppAds = kNotRead;
};
