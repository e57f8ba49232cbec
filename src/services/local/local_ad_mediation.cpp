/*
 * Plays the part of an ad service with cards built from local templates, and notes the calls in
 * the journal. A load marks its slot as loaded in a task posted to the main thread; a show uses
 * that mark up, opens a card and passes the card's events on as the slot's own. Results are posted
 * or come from the card in a later frame, so the caller has returned before it hears of them.
 * Impressions go out through the service's thread instead.
 */
#include "services/local/local_ad_mediation.h"

#include <utility>

#include "engine/base/enum_name.h"
#include "engine/base/log.h"
#include "engine/scene/main_thread.h"
#include "services/local/house_card.h"

namespace services {
namespace {

using engine::MainThread;

Parameters Naming(AdUnit unit) {
    return {{"unit", engine::EnumName(unit)}};
}

} // namespace

void LocalAdMediation::SetConsent(bool consent) {
    _journal.Switch("set_consent", consent);
}

void LocalAdMediation::SetMetadata(std::string_view key, std::string_view value) {
    _journal.Call("set_metadata", {{key, std::string(value)}});
}

void LocalAdMediation::TrackNetworkState(bool track) {
    _journal.Switch("track_network_state", track);
}

void LocalAdMediation::StartAdQuality(std::string_view /*appKey*/) {
    _journal.Call("start_ad_quality");
}

// The key is a secret, so the journal gets the units but not the key.
void LocalAdMediation::Start(std::string_view /*appKey*/, const std::vector<AdUnit>& units) {
    std::string names;
    for (const AdUnit unit : units) {
        names += (names.empty() ? "" : ",") + engine::EnumName(unit);
    }
    _journal.Call("start", {{"units", names}});
    MainThread::Instance().Post([this] { onInitialized.Raise(); });
}

void LocalAdMediation::ValidateIntegration() {
    engine::LogInfo("Ads are house cards; no ad network is connected");
}

void LocalAdMediation::OnApplicationPause(bool paused) {
    _journal.Switch("application_pause", paused);
}

void LocalAdMediation::ShowInterstitial() {
    Show(_interstitial, house_templates::kInterstitial);
}

void LocalAdMediation::ShowRewarded() {
    if (HouseCard* card = Show(_rewarded, house_templates::kRewarded)) {
        // There is still time to add this listener after `Show`, because the card raises nothing
        // before the next frame. A card closed before its watch time is up does not raise
        // `onWatched`, and so gives no reward.
        card->onWatched.Add([this] { rewarded.onRewarded.Raise(); });
    }
}

void LocalAdMediation::LoadBanner() {
    _journal.Call("load", Naming(AdUnit::Banner));
    MainThread::Instance().Post([this] { PlaceBanner(); });
}

void LocalAdMediation::Load(Slot& slot) {
    _journal.Call("load", Naming(slot.unit));
    MainThread::Instance().Post([&slot] {
        // Set ahead of the event, so that a listener can show the ad at once.
        slot.loaded = true;
        slot.events.onLoaded.Raise();
    });
}

HouseCard* LocalAdMediation::Show(Slot& slot, std::string_view templateName) {
    _journal.Call("show", Naming(slot.unit));
    // The mark is cleared before a card is tried, so a show that finds the screen taken uses up
    // the ad too, and another load is needed.
    const bool loaded = std::exchange(slot.loaded, false);
    HouseCard* card = loaded ? HouseCard::Open(templateName) : nullptr;
    if (card == nullptr) {
        // Code 1 means that an ad was loaded but no card could open; code 2 means that nothing was
        // loaded.
        const ServiceError error = loaded ? HouseCard::CannotOpen() : ServiceError{2, "No ad is loaded"};
        MainThread::Instance().Post([&slot, error] { slot.events.onShowFailed.Raise(error); });
        return nullptr;
    }
    card->onOpened.Add([this, &slot] {
        slot.events.onOpened.Raise();
        ReportImpression(slot.unit);
    });
    card->onClosed.Add([&slot](bool) { slot.events.onClosed.Raise(); });
    return card;
}

void LocalAdMediation::PlaceBanner() {
    // Later loads reuse the strip while the reference holds, so there are not two banners on the
    // screen.
    if (!_bannerStrip) {
        _bannerStrip = house_templates::Instantiate(house_templates::kBanner);
    }
    if (!_bannerStrip) {
        banner.onLoadFailed.Raise({3, "There is no banner to show"});
        return;
    }
    // A `HideBanner` that came before the load finished is honoured here.
    _bannerStrip->SetActive(_bannerVisible);
    banner.onLoaded.Raise();
    ReportImpression(AdUnit::Banner);
}

void LocalAdMediation::SetBannerVisible(bool visible) {
    _journal.Switch("set_banner_visible", visible);
    _bannerVisible = visible;
    if (_bannerStrip) {
        _bannerStrip->SetActive(visible);
    }
}

void LocalAdMediation::ReportImpression(AdUnit unit) {
    const std::string name = engine::EnumName(unit);
    // The data is captured by value, since the task outlives this call. Only three of the four
    // fields are given, which leaves `revenue` empty rather than zero.
    _thread.Post([this, data = ImpressionData{"house", name, name}] { onImpression.Raise(data); });
}

} // namespace services
