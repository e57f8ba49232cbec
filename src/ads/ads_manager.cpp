/*
 * Shows interstitial and rewarded ads through `AdvertisementManager` and reports what became of
 * them. A show call stores one continuation per outcome in `_interstitial` or `_rewarded` and
 * hands the service callbacks into this object. When the service answers, `Defer` waits briefly,
 * empties the slot and runs the continuation that fits. There is one slot per kind of ad, so a new
 * show call replaces what the last one left. A finished reward also holds back interstitials for a
 * while.
 */
#include "ads/ads_manager.h"

#include <utility>

#include "ads/advertisement_manager.h"
#include "analytics/base_tracking.h"
#include "analytics/event_names.h"
#include "analytics/tracking_manager.h"
#include "core/delayed_calls.h"
#include "data/db_controller.h"
#include "data/game_manager.h"
#include "engine/base/enum_name.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "publisher/dwh/dwh_log.h"

namespace {

using Event = HaldivernEventName;

/// Real time after a reward in which no interstitial is shown.
constexpr engine::Seconds kInterstitialBlock{10};

// The pointer is not checked: the service has to exist before any method here uses it. The same
// goes for `Player` and its manager.
AdvertisementManager& Service() {
    return *AdvertisementManager::Instance();
}

DataCreatePlayer& Player() {
    return *GameManager::Instance()->dataCreatePlayer;
}

void Track(std::string_view step, const std::string& location = {}, const std::string& buttonName = {}) {
    BaseTracking::EventTracking().EventAdsCheck(step, location, buttonName);
}

void LogToWarehouse(publisher::AdType type, const std::string& placement) {
    publisher::DWHLog::Log().AdsLog(DBController::Instance()->HighestLevel() - 1, type, placement);
}

} // namespace

void AdsManager::Awake() {
    className = "AdsManager";
}

void AdsManager::Start() {
    Service().SetTestMode(testMode);
}

bool AdsManager::ShowInterstitialAds(const std::string& location, const std::string& buttonName,
                                     engine::Action onAdFinish, engine::Action onAdFail) {
    // A refusal here leaves no trace: nothing is tracked, neither action runs, and `_interstitial`
    // stays as it was.
    if (!_canWatchInterstitialAds || GameManager::Instance()->isTest) {
        return false;
    }
    // The strings are captured by value because the continuation runs after this call has
    // returned. The caller's action comes first, the counting after it.
    _interstitial.finish = [this, location, buttonName, onAdFinish = std::move(onAdFinish)] {
        engine::RunIfSet(onAdFinish);
        CountInterstitial(location, buttonName);
    };
    _interstitial.failed = [location, buttonName, onAdFail = std::move(onAdFail)] {
        engine::RunIfSet(onAdFail);
        Track(Event::AD_INTERSTITIAL_FAIL, location, buttonName);
    };

    Track(Event::AD_INTERSTITIAL_ELIGIBLE, location, buttonName);
    Service().locationInterstitial = location;
    Service().buttonNameInterstitial = buttonName;
    // The continuations and the service's location fields are set before this call, so they are in
    // place whenever the service answers. If it returns false, no impression is tracked.
    if (!Service().ShowInterstitial([this] { InterAdCallBackSuccessHandle(); },
                                    [this] { InterAdFailedCallBackHandle(); })) {
        return false;
    }
    TrackingTotalAds();
    BaseTracking::EventTracking().EventAdsImpression("show", engine::EnumName(AdsType::Intersititial),
                                                     "Battle", true);
    return true;
}

void AdsManager::ShowRewardVideo(const std::string& location, const std::string& buttonName,
                                 engine::Action finishVideo, engine::Action failedVideo,
                                 engine::Action skippedVideo) {
    TrackingManager::rewardLocation = location;
    Track(Event::AD_RV_CLICK, location, buttonName);
    // Without a ready video the call ends after tracking the click: none of the three actions
    // runs, and `_rewarded` keeps its content.
    if (!HaveAds()) {
        return;
    }
    // `finishVideo` is copied here, while the other two are moved, because the test branch below
    // still needs it.
    _rewarded.finish = [this, location, buttonName, finishVideo] {
        engine::LogInfo("Rewarded");
        engine::RunIfSet(finishVideo);
        BlockInterstitials();
        CountReward(location, buttonName);
    };
    _rewarded.failed = [location, buttonName, failedVideo = std::move(failedVideo)] {
        Track(Event::AD_RV_FAIL, location, buttonName);
        engine::RunIfSet(failedVideo);
        engine::LogInfo("Reward Failed");
    };
    _rewarded.skipped = [location, buttonName, skippedVideo = std::move(skippedVideo)] {
        Track(Event::AD_RV_SKIP, location, buttonName);
        engine::RunIfSet(skippedVideo);
        engine::LogInfo("Reward SKipped");
    };

    Track(Event::AD_RV_ELIGIBLE, location, buttonName);
    Service().locationReward = location;
    Service().buttonNameReward = buttonName;
    // In test mode the reward is given at once. No ad is shown, and since the stored continuation
    // does not run, nothing is counted and interstitials are not blocked.
    if (GameManager::Instance()->isTest) {
        engine::RunIfSet(std::exchange(finishVideo, {}));
        return;
    }
    Service().ShowVideo([this] { RewardAdCallBackSuccessHandle(); },
                        [this] { RewardAdFailedCallBackHandle(); }, [this] { AdSkipCallBackHandle(); });
}

bool AdsManager::HaveAds() const {
    return Service().IsReadyVideo();
}

void AdsManager::RequestInterstitial(const std::string& location, const std::string& buttonName) const {
    Service().RequestInterstitial(location, buttonName);
}

void AdsManager::LoadBannerAds() const {
    Service().LoadBanner();
}

void AdsManager::DestroyBannerAds() const {
    Service().DestroyBanner();
}

void AdsManager::ShowAppOpenAds() const {
    Service().ShowAppOpenAds();
}

void AdsManager::TrackingTotalAds() const {
    // The first operand is widened so that the sum is formed in 64 bits.
    const auto total = std::int64_t{Player().InterstititialAdsCount()} + Player().NumberAds();
    // Compares for equality, so totals from 11 to 19 report nothing.
    if (total == 10) {
        BaseTracking::EventTracking().AdsComplete10();
    } else if (total == 20) {
        BaseTracking::EventTracking().AdsComplete20();
    }
}

// Forgets the stored continuations without running them. A deferred result that is already on its
// way then finds an empty action.
void AdsManager::ClearAction() {
    _interstitial = {};
    _rewarded = {};
}

void AdsManager::InterAdCallBackSuccessHandle() {
    Defer(_interstitial, &Continuations::finish);
}

void AdsManager::InterAdFailedCallBackHandle() {
    Defer(_interstitial, &Continuations::failed);
}

void AdsManager::RewardAdCallBackSuccessHandle() {
    Defer(_rewarded, &Continuations::finish);
}

void AdsManager::RewardAdFailedCallBackHandle() {
    Defer(_rewarded, &Continuations::failed);
}

void AdsManager::AdSkipCallBackHandle() {
    Defer(_rewarded, &Continuations::skipped);
}

void AdsManager::OnOpenAppAdsClosed(const std::string& /*info*/) const {
    Track(Event::AD_OAA_CLOSED);
}

void AdsManager::OnOpenAppAdsRequest(const std::string& /*info*/) const {
    Track(Event::AD_OAA_ELIGIBLE);
    Track(Event::AD_OAA_REQUEST);
}

void AdsManager::OnOpenAppAdsFill(const std::string& /*info*/) const {
    Track(Event::AD_OAA_FILL);
}

// `result` selects the outcome within the slot. The slot is read when the delay of one frame's
// length is over, not when the service calls. Emptying it drops all three continuations together,
// so the first outcome wins: if a skip follows a finish for the same ad, it finds nothing to run.
// `pending` is held by reference and has to be a member of this object, on which the delay is
// started.
void AdsManager::Defer(Continuations& pending, engine::Action Continuations::*result) {
    // Cleared before it runs, since a continuation may ask for the next ad.
    Extensions::StartDelayMethod(*this, engine::Time::Instance().Delta(), [&pending, result] {
        engine::RunIfSet(std::exchange(pending, {}).*result);
    });
}

void AdsManager::CountInterstitial(const std::string& location, const std::string& buttonName) const {
    Track(Event::AD_INTERSTITIAL_SUCCESS, location, buttonName);
    TrackingManager::AdEvent(services::AdKind::Interstitial, location);
    LogToWarehouse(publisher::AdType::Interstitial, location);
    Player().SetInterstititialAdsCount(Player().InterstititialAdsCount() + 1);
}

void AdsManager::CountReward(const std::string& location, const std::string& buttonName) const {
    // Raised before `TrackingTotalAds` reads it: with a total of 9 so far, this reward makes 10
    // and reports the milestone.
    Player().SetNumberAds(Player().NumberAds() + 1);
    TrackingTotalAds();
    Track(Event::AD_RV_SUCCESS, location, buttonName);
    TrackingManager::AdEvent(services::AdKind::Rewarded, location);
    LogToWarehouse(publisher::AdType::Reward, buttonName);
}

void AdsManager::BlockInterstitials() {
    _canWatchInterstitialAds = false;
    // Stops the timer of an earlier reward, which would otherwise lift the block too soon. With
    // rewards at 0 s and 6 s, interstitials return at 16 s and not at 10 s.
    StopRoutine(_delayInterstitialAds);
    _delayInterstitialAds =
        StartRoutine(Extensions::DelayReal(kInterstitialBlock, [this] { _canWatchInterstitialAds = true; }));
}
