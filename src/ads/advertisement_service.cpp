/*
 * Connects the mediation service to the game's callbacks and analytics for interstitials, rewarded
 * ads and the banner. LoadAds starts the mediation, and once it reports that it is ready, handlers
 * are attached for the three kinds and the first loads begin. A full-screen ad then goes round a
 * loop: load, show, close or failed show, load again, with a delayed retry after a failed load.
 * Callers' callbacks wait in members between the show call and the event that runs them. The time
 * of the last interstitial close is kept as well, because it decides whether the next one may
 * show.
 */
#include "ads/advertisement_service.h"

#include <charconv>
#include <utility>

#include "analytics/base_tracking.h"
#include "analytics/event_names.h"
#include "analytics/remote_config_handler.h"
#include "analytics/tracking_manager.h"
#include "core/delayed_calls.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/main_thread.h"
#include "gameplay/game_controller.h"

using namespace std::chrono_literals;

namespace {

using Event = HaldivernEventName;
using services::ServiceError;

/// Game time from a failed load to the next attempt.
constexpr engine::Seconds kRetryDelay = 6s;

constexpr engine::Seconds kInterstitialAfterReward = 10s;

EventTrackingBase& Tracking() {
    return BaseTracking::EventTracking();
}

// Empties the member before the call, so a second event finds nothing to run, and a callback that
// stores a new one in the same member does not have it wiped afterwards.
void RunOnce(engine::Action& callback) {
    engine::RunIfSet(std::exchange(callback, {}));
}

} // namespace

void AdvertisementService::LoadAds() {
    // The flag is set by the first call, so a later call leaves here without starting the
    // mediation or resetting the times again.
    if (std::exchange(_isInit, true)) {
        return;
    }
    using services::AdUnit;
    Agent().SetMetadata("is_child_directed", "false");
    Agent().TrackNetworkState(true);
    Agent().StartAdQuality(MediationAppKey());
    Agent().Start(MediationAppKey(), {AdUnit::Banner, AdUnit::Interstitial, AdUnit::RewardedVideo});
    Agent().onInitialized.Add({this, &AdvertisementService::OnMediationInitialized});

    // Long enough ago that no spacing holds back the first ad of a run.
    const engine::LocalTime yesterday = engine::Clock::Instance().LocalNow() - 24h;
    _lastTimeCloseReward = yesterday;
    _lastTimeCloseInter = yesterday;
    _lastTimeFromMinimize = yesterday;
}

const std::string& AdvertisementService::MediationAppKey() const {
    const bool ios = engine::Application::Instance().Info().platform == engine::Platform::Ios;
    return ios ? iosMediationAppKey : androidMediationAppKey;
}

// A time later than now gives a negative result, which the spacing checks treat as too recent.
std::chrono::duration<double> AdvertisementService::Since(engine::LocalTime time) {
    return engine::Clock::Instance().LocalNow() - time;
}

// Accepts the value only when the whole text is a number: "7.5" gives 7.5 s, while "7.5s" stops at
// the letter and gives nothing. Empty text gives nothing too, so the caller picks the fallback.
std::optional<engine::Seconds> AdvertisementService::RemoteSeconds(std::string_view key) {
    const std::string text = RemoteConfigHandler::GetData(key);
    const char* end = text.data() + text.size();
    float seconds = 0;
    const std::from_chars_result parsed = std::from_chars(text.data(), end, seconds);
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return engine::Seconds(seconds);
}

void AdvertisementService::OnApplicationPause(bool paused) {
    ArmOrShowAppOpenAd(paused);
    Agent().OnApplicationPause(paused);
}

void AdvertisementService::OnMediationInitialized() {
    Agent().ValidateIntegration();
    InitializeInterstitials();
    InitializeRewardedAds();
    InitializeBanner();
    Agent().onImpression.Add(engine::OnMainThread(this, &AdvertisementService::ImpressionSuccessEvent));
}

// Sends the revenue to two places, as a number to the analytics service and as text to
// TrackingManager. An impression without revenue is still reported, with the value 0.
void AdvertisementService::ImpressionSuccessEvent(const std::optional<services::ImpressionData>& impression) {
    if (!impression) {
        return;
    }
    const double revenue = impression->revenue.value_or(0);
    services::Analytics::Instance().LogEvent("ad_impression", {{"ad_platform", Agent().PlatformName()},
                                                               {"ad_source", impression->adNetwork},
                                                               {"ad_unit_name", impression->adUnit},
                                                               {"ad_format", impression->instanceName},
                                                               {"currency", "USD"},
                                                               {"value", revenue}});
    TrackingManager::TrackAdImpression(impression->instanceName, GeneralText(revenue), impression->adNetwork,
                                       impression->adUnit);
}

// Interstitials

void AdvertisementService::InitializeInterstitials() {
    // The handlers go in before the first request below, so that its result cannot be missed.
    services::FullScreenAdEvents& events = Agent().interstitial;
    events.onLoaded.Add({this, &AdvertisementService::OnInterstitialLoadedEvent});
    events.onLoadFailed.Add({this, &AdvertisementService::OnInterstitialFailedEvent});
    events.onOpened.Add({this, &AdvertisementService::InterstitialAdDisplayEvent});
    events.onShowFailed.Add({this, &AdvertisementService::InterstitialFailedToDisplayEvent});
    events.onClosed.Add({this, &AdvertisementService::OnInterstitialDismissedEvent});
    events.onClicked.Add({*this, OnInterstitialClickedEvent});
    RequestInterstitial("", "");
}

// Asks the mediation at each call. The value stored by SetIsLoadedInterstitial in the base class
// plays no part.
bool AdvertisementService::IsLoadedInterstitial() const {
    return Agent().IsInterstitialReady();
}

// The place is stored even when an ad is already loaded, because the show and close events of that
// ad will carry it. The request event carries the arguments themselves, so automatic reloads
// report an empty place.
void AdvertisementService::RequestInterstitial(const std::string& location, const std::string& buttonName) {
    if (!location.empty()) {
        locationInterstitial = location;
    }
    if (!buttonName.empty()) {
        buttonNameInterstitial = buttonName;
    }
    if (IsLoadedInterstitial()) {
        return;
    }
    Tracking().EventAdsCheck(Event::AD_INTERSTITIAL_REQUEST, location, buttonName);
    Agent().LoadInterstitial();
}

bool AdvertisementService::ShowInterstitial(engine::Action success, engine::Action failed) {
    engine::LogInfo("Check show Inter");
    // Equality still refuses: with a 40 s limit, an ad closed exactly 40 s ago holds this one
    // back. This check comes before the callbacks are stored, so a refusal here leaves the earlier
    // ones in place.
    if (Since(_lastTimeCloseInter) <= MinTimeToShowInterAfterInter()) {
        return false;
    }
    _interSuccess = std::move(success);
    _interFail = std::move(failed);
    if (!IsLoadedInterstitial()) {
        return false;
    }
    engine::LogInfo("Show Inter");
    // Disarms before the ad opens, so that the resume after it only arms the service again and
    // does not put an app-open ad on top.
    _isReadyToShowOpenAppAds = false;
    TrackInterstitial(Event::AD_INTERSTITIAL_SHOW);
    Agent().ShowInterstitial();
    Tracking().CustomEvent("ad_inter_show");
    return true;
}

// Levels up to 10 wait 40 s, levels 11 to 25 wait 35 s, and from 26 on the wait is 30 s. The level
// is read at each call, so reaching level 11 shortens a wait that is already running.
engine::Seconds AdvertisementService::MinTimeToShowInterAfterInter() {
    const int level = GameController::Instance()->Level();
    if (level <= 10) {
        return 40s;
    }
    return level <= 25 ? 35s : 30s;
}

engine::Seconds AdvertisementService::MinTimeToShowInterAfterReward() {
    if (_minTimeToShowInterAfterReward < 0s) {
        _minTimeToShowInterAfterReward = RemoteSeconds(RemoteConfigKeys::TIME_REWARD_COOLDOWN).value_or(0s);
    }
    _minTimeToShowInterAfterReward = kInterstitialAfterReward;
    return _minTimeToShowInterAfterReward;
}

void AdvertisementService::TrackInterstitial(std::string_view step) const {
    Tracking().EventAdsCheck(step, locationInterstitial, buttonNameInterstitial);
}

void AdvertisementService::OnInterstitialLoadedEvent() {
    TrackInterstitial(Event::AD_INTERSTITIAL_FILL);
    engine::LogInfo("Interstitial loaded");
    Tracking().CustomEvent("ad_inter_load_success");
}

void AdvertisementService::OnInterstitialFailedEvent(const ServiceError& error) {
    engine::LogInfo("Interstitial failed to load with error code: {}", error.code);
    Tracking().EventAdsCheck(Event::AD_RETRY, "InterAds");
    // Repeats without a limit, as another failure comes back here. The request does nothing if an
    // ad has been loaded in the meantime.
    Extensions::StartDelayMethod(*this, kRetryDelay, [this] { RequestInterstitial("", ""); });
    Tracking().CustomEvent("ad_inter_load_fail", {{"errormsg", error.message}});
}

void AdvertisementService::InterstitialAdDisplayEvent() {
    engine::LogInfo("Interstitial Displayed");
    RunOnce(_interSuccess);
}

// A failed show leaves the close time alone, so it starts no new wait before the next
// interstitial.
void AdvertisementService::InterstitialFailedToDisplayEvent(const ServiceError& error) {
    RunOnce(_interFail);
    engine::LogInfo("Interstitial failed to display with error code: {}", error.code);
    RequestInterstitial("", "");
}

void AdvertisementService::OnInterstitialDismissedEvent() {
    // The spacing is counted from this moment, not from when the ad opened.
    _lastTimeCloseInter = engine::Clock::Instance().LocalNow();
    engine::LogInfo("Interstitial dismissed");
    // Empty arguments keep the stored place, so the closed event below still names where this ad
    // was asked for.
    RequestInterstitial("", "");
    TrackInterstitial(Event::AD_INTERSTITIAL_CLOSED);
    engine::LogInfo("Got the interstitial-closed event");
}

void AdvertisementService::OnInterstitialClickedEvent() {
    Tracking().CustomEvent("ad_inter_click");
}

// Rewarded ads

void AdvertisementService::InitializeRewardedAds() {
    services::RewardedAdEvents& events = Agent().rewarded;
    events.onLoaded.Add({this, &AdvertisementService::OnRewardedAdLoadedEvent});
    events.onLoadFailed.Add({this, &AdvertisementService::OnRewardedAdFailedEvent});
    events.onShowFailed.Add({this, &AdvertisementService::OnRewardedAdFailedToDisplayEvent});
    events.onOpened.Add({this, &AdvertisementService::OnRewardedAdDisplayedEvent});
    events.onClicked.Add({this, &AdvertisementService::OnRewardedAdClickedEvent});
    events.onClosed.Add({this, &AdvertisementService::OnRewardedAdDismissedEvent});
    events.onRewarded.Add({this, &AdvertisementService::OnRewardedAdReceivedRewardEvent});
    LoadRewardedAd();
}

// As with interstitials, the mediation's answer counts and not the value stored in the base class.
bool AdvertisementService::IsReadyVideo() const {
    return Agent().IsRewardedAvailable();
}

void AdvertisementService::ShowVideo(engine::Action finished, engine::Action failed, engine::Action skipped) {
    // The callbacks of the last ad stay, for a reward that comes after its close.
    if (!IsReadyVideo()) {
        return;
    }
    // The three are replaced together, so a callback left over from the previous ad cannot run for
    // this one.
    _finishVideo = std::move(finished);
    _failVideo = std::move(failed);
    _skipVideo = std::move(skipped);
    ShowRewardedAd();
}

// Unlike RequestInterstitial, this asks for a load without checking whether an ad is already
// there.
void AdvertisementService::LoadRewardedAd() {
    Tracking().EventAdsCheck(Event::AD_RV_REQUEST);
    Agent().LoadRewarded();
}

// Can be called without ShowVideo, so it checks for itself that an ad is ready. The stored
// callbacks then stay as they were.
void AdvertisementService::ShowRewardedAd() {
    if (IsReadyVideo()) {
        _isReadyToShowOpenAppAds = false;
        Agent().ShowRewarded();
    }
}

// ShowVideo takes no place, so callers set locationReward and buttonNameReward themselves before
// showing an ad.
void AdvertisementService::TrackRewarded(std::string_view step) const {
    Tracking().EventAdsCheck(step, locationReward, buttonNameReward);
}

void AdvertisementService::TrackRewardedPlacement(std::string_view eventName) const {
    Tracking().CustomEvent(eventName, {{"placement", locationReward}});
}

void AdvertisementService::OnRewardedAdLoadedEvent() {
    engine::LogInfo("Rewarded ad loaded");
    TrackRewarded(Event::AD_RV_FILL);
    TrackRewardedPlacement("ads_reward_load");
}

void AdvertisementService::OnRewardedAdFailedEvent(const ServiceError& error) {
    engine::LogInfo("Rewarded ad failed to load with error code: {}", error.code);
    Tracking().EventAdsCheck(Event::AD_RETRY, "RewardAds");
    Extensions::StartDelayMethod(*this, kRetryDelay, LoadRewardedAd);
}

void AdvertisementService::OnRewardedAdFailedToDisplayEvent(const ServiceError& error) {
    RunOnce(_failVideo);
    engine::LogInfo("Rewarded ad failed to display with error code: {}", error.code);
    TrackRewardedPlacement("ads_reward_show_fail");
    LoadRewardedAd();
}

void AdvertisementService::OnRewardedAdDisplayedEvent() {
    // Clears the result of the previous ad. Otherwise, after one rewarded ad, closing the next one
    // early would choose the finish callback instead of the skip callback.
    _isAdsRewarded = false;
    engine::LogInfo("Rewarded ad displayed");
    TrackRewarded(Event::AD_RV_IMPRESS);
    TrackRewardedPlacement("ads_reward_show_success");
}

void AdvertisementService::OnRewardedAdClickedEvent() {
    engine::LogInfo("Rewarded ad clicked");
    TrackRewardedPlacement("ads_reward_click");
}

void AdvertisementService::OnRewardedAdDismissedEvent() {
    engine::LogInfo("Rewarded ad dismissed");
    // When the reward came first, its handler has already run and emptied the finish callback, so
    // nothing is left to run here. When the close comes first, the flag is still false and the
    // skip callback runs.
    RunOnce(_isAdsRewarded ? _finishVideo : _skipVideo);
    TrackRewarded(Event::AD_RV_CLOSED);
    _lastTimeCloseReward = engine::Clock::Instance().LocalNow();
    LoadRewardedAd();
}

void AdvertisementService::OnRewardedAdReceivedRewardEvent() {
    engine::LogInfo("Rewarded ad received reward");
    // Set here so that the close that follows does not count the ad as skipped.
    _isAdsRewarded = true;
    RunOnce(_finishVideo);
    TrackRewardedPlacement("ads_reward_complete");
}

// The banner

void AdvertisementService::InitializeBanner() {
    services::AdEvents& events = Agent().banner;
    events.onLoaded.Add({*this, [] {
                             Tracking().EventAdsCheck(Event::AD_BANNER_FILL);
                             engine::LogInfo("Banner ad loaded");
                         }});
    events.onLoadFailed.Add([](const ServiceError& error) {
        engine::LogInfo("Banner ad failed to load with error code: {}", error.code);
    });
    events.onClicked.Add([] { engine::LogInfo("Banner ad clicked"); });

    Tracking().EventAdsCheck(Event::AD_BANNER_REQUEST);
    Tracking().EventAdsCheck(Event::AD_BANNER_ELIGIBLE);
    Agent().LoadBanner();
}

// Displays the banner that InitializeBanner asked for and starts no load. The impression event
// goes out at this call, whether or not the banner has been filled.
void AdvertisementService::LoadBanner() {
    Tracking().EventAdsCheck(Event::AD_BANNER_IMPRESS);
    Agent().DisplayBanner();
}

// Only hides the banner; it is not released here.
void AdvertisementService::DestroyBanner() {
    Tracking().EventAdsCheck(Event::AD_BANNER_CLOSED);
    Agent().HideBanner();
}
