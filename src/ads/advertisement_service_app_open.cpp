/*
 * Keeps one app-open ad in hand and shows it when the player returns to the application. Awake
 * starts the ad service, which then triggers the first load, and a loaded ad is held until it is
 * shown. Pauses and resumes go through ArmOrShowAppOpenAd, which leads to ShowAppOpenAd when the
 * service is armed. Closing the ad releases it and loads the next. The service's callbacks pass
 * through OnMainThread, because they change the members that the rest of the class uses.
 */
#include <utility>

#include "ads/advertisement_service.h"
#include "analytics/base_tracking.h"
#include "analytics/event_names.h"
#include "analytics/remote_config_handler.h"
#include "analytics/tracking_manager.h"
#include "engine/base/log.h"
#include "engine/scene/main_thread.h"

using namespace std::chrono_literals;

namespace {

using engine::OnMainThread;
using services::AppOpenAds;
using Event = HaldivernEventName;

constexpr int kLoadAttempts = 3;
constexpr engine::Seconds kFallbackCooldown = 10s;

void Track(std::string_view step) {
    BaseTracking::EventTracking().EventAdsCheck(step);
}

} // namespace

void AdvertisementService::Awake() {
    AppOpenAds::Instance().SetRequestConfiguration({.childDirected = std::nullopt});
    AppOpenAds::Instance().Start(OnMainThread(this, &AdvertisementService::RequestAndLoadAppOpenAd));
}

void AdvertisementService::RequestAndLoadAppOpenAd() {
    Track(Event::AD_OAA_REQUEST);
    // Keeps the unit that this load used, so the revenue report names it even if appOpenAdUnitId
    // is changed later.
    _chosenOpenAppAdUnitId = appOpenAdUnitId;
    AppOpenAds::Instance().Load(_chosenOpenAppAdUnitId, CreateAdRequest(),
                                OnMainThread(this, &AdvertisementService::OnAppOpenAdLoaded));
}

void AdvertisementService::OnAppOpenAdLoaded(std::shared_ptr<services::AppOpenAd> ad,
                                             const services::MaybeError& error) {
    if (error) {
        engine::LogInfo("vexlor AppOpenAd load failed, error: {}", error->message);
        // The first and second failures in a row load again at once. The third sets the count back
        // to 0 and stops, and loading resumes when ShowAppOpenAd next finds no ad held.
        if (++_oaaRetryCount < kLoadAttempts) {
            RequestAndLoadAppOpenAd();
        } else {
            _oaaRetryCount = 0;
        }
        return;
    }
    _appOpenAd = std::move(ad);
    Track(Event::AD_OAA_FILL);
    engine::LogInfo("AppOpenAd loaded. Please background the app and return.");
    _oaaRetryCount = 0;
}

// While unarmed, a pause changes nothing and a resume only arms. Once armed, a pause notes the
// time and the next resume tries to show. So after an interstitial has disarmed the service, the
// player must leave and return once more before an app-open ad can appear.
void AdvertisementService::ArmOrShowAppOpenAd(bool paused) {
    if (!_isReadyToShowOpenAppAds) {
        _isReadyToShowOpenAppAds = !paused;
    } else if (paused) {
        _lastTimeFromMinimize = engine::Clock::Instance().LocalNow();
    } else {
        ShowAppOpenAds();
    }
}

void AdvertisementService::ShowAppOpenAds() {
    if (Since(_lastTimeFromMinimize) > MinTimeToShowOpenAppAds()) {
        ShowAppOpenAd();
    }
}

engine::Seconds AdvertisementService::MinTimeToShowOpenAppAds() {
    if (_minTimeToShowOpenAppAds < 0s) {
        _minTimeToShowOpenAppAds =
            RemoteSeconds(RemoteConfigKeys::TIME_APP_OPEN_ADS_COOLDOWN).value_or(kFallbackCooldown);
    }
    return 0s;
}

void AdvertisementService::ShowAppOpenAd() {
    engine::LogInfo("Show appOpenAd");
    // Reports count this event both here and when the ad opens.
    Track(Event::AD_OAA_IMPRESS);
    if (_isShowingAppOpenAd) {
        return;
    }
    // With nothing held, this call only starts a load. The ad does not show when it arrives but
    // waits for a later call.
    if (!_appOpenAd) {
        RequestAndLoadAppOpenAd();
        return;
    }
    // The ad stays held while it is on screen, and the closed or failed handler releases it.
    _appOpenAd->Show({
        .closed = OnMainThread(this, &AdvertisementService::OnAppOpenAdClosed),
        .failed = OnMainThread(this, &AdvertisementService::OnAppOpenAdFailed),
        .opened = OnMainThread(this, &AdvertisementService::OnAppOpenAdOpened),
        .impressionRecorded = OnMainThread(this, &AdvertisementService::OnAppOpenAdImpressionRecorded),
        .paid = OnMainThread(this, &AdvertisementService::OnAppOpenAdPaid),
    });
}

void AdvertisementService::OnAppOpenAdClosed() {
    _isShowingAppOpenAd = false;
    engine::LogInfo("AppOpenAd dismissed.");
    // Released before the next load is requested, so that a used ad cannot be shown again while
    // the new one is on its way.
    _appOpenAd.reset();
    Track(Event::AD_OAA_CLOSED);
    RequestAndLoadAppOpenAd();
}

// Drops the ad without loading another. The next ShowAppOpenAd finds none and asks for one.
void AdvertisementService::OnAppOpenAdFailed(const services::ServiceError& error) {
    _isShowingAppOpenAd = false;
    engine::LogInfo("AppOpenAd present failed, error: {}", error.message);
    _appOpenAd.reset();
}

void AdvertisementService::OnAppOpenAdOpened() {
    _isShowingAppOpenAd = true;
    Track(Event::AD_OAA_IMPRESS);
    TrackingManager::AdEvent(services::AdKind::OpenApp, "");
    engine::LogInfo("AppOpenAd presented.");
}

void AdvertisementService::OnAppOpenAdImpressionRecorded() {
    engine::LogInfo("AppOpenAd recorded an impression.");
}

// A payment of 0.0125 in the currency arrives as 12500 and is passed on undivided.
void AdvertisementService::OnAppOpenAdPaid(std::int64_t microUnits) {
    // Unlike the mediation's revenue, reports expect this one in micro-units.
    TrackingManager::TrackAdImpression("App Open", GeneralText(static_cast<double>(microUnits)),
                                       AppOpenAds::Instance().NetworkName(), _chosenOpenAppAdUnitId);
}
