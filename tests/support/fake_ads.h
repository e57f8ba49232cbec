#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/ad_mediation.h"
#include "services/app_open_ads.h"
#include "services/consent.h"
#include "support/scripted_call.h"
#include "support/transcript.h"

namespace support {

/// What a fake full-screen ad does in the frame after it is asked to show.
enum class AdPlay {
    /// Opens, grants its reward if it has one, and closes.
    Watched,
    /// Opens and closes.
    Skipped,
    FailsToShow,
    /// Nothing: the test raises the events itself.
    Manual,
};

/// Ads without a picture or a pause. By default every one loads and is watched to its end.
class FakeAdMediation final : public services::AdMediation {
public:
    struct Slot {
        ScriptedCall<services::MaybeError> load{std::nullopt};
        AdPlay play = AdPlay::Watched;
        bool ready = false;
        int shows = 0;
    };

    ScriptedCall<> start;
    Slot interstitialAd;
    Slot rewardedAd;
    Slot bannerAd;
    std::optional<bool> consent;

    /// The calls that neither load nor show a full-screen ad.
    Transcript calls;

    std::string PlatformName() const override { return "fake_platform"; }
    void SetConsent(bool given) override { consent = given; }
    void SetMetadata(std::string_view key, std::string_view value) override;
    void TrackNetworkState(bool track) override;
    void StartAdQuality(std::string_view appKey) override;
    void Start(std::string_view appKey, const std::vector<services::AdUnit>& units) override;
    void ValidateIntegration() override { calls.Add("validate"); }
    void OnApplicationPause(bool paused) override { calls.Add(paused ? "pause" : "resume"); }

    void LoadInterstitial() override { Load(interstitialAd, interstitial); }
    bool IsInterstitialReady() const override { return interstitialAd.ready; }
    void ShowInterstitial() override { Show(interstitialAd, interstitial, {}); }

    void LoadRewarded() override { Load(rewardedAd, rewarded); }
    bool IsRewardedAvailable() const override { return rewardedAd.ready; }
    void ShowRewarded() override;

    void LoadBanner() override { Load(bannerAd, banner); }
    void DisplayBanner() override { calls.Add("display banner"); }
    void HideBanner() override { calls.Add("hide banner"); }

private:
    static void Load(Slot& slot, services::AdEvents& events);
    static void Show(Slot& slot, services::FullScreenAdEvents& events, engine::Action grant);
};

class FakeAppOpenAds final : public services::AppOpenAds {
public:
    ScriptedCall<> start;
    ScriptedCall<services::MaybeError> load{std::nullopt};
    AdPlay play = AdPlay::Watched;
    int shows = 0;
    std::string lastUnitId;

    /// Those of the latest show.
    services::AppOpenAdHandlers handlers;

    std::string NetworkName() const override { return "fake_network"; }
    void SetRequestConfiguration(const services::AdRequestConfiguration& /*configuration*/) override {}
    void Start(engine::Action initialized) override { start.Ask(std::move(initialized)); }
    void Load(std::string_view unitId, const services::AdRequest& request, LoadAnswer answer) override;
};

/// By default a form is required and the player agrees in it.
class FakeConsent final : public services::Consent {
public:
    ScriptedCall<services::MaybeError> update{std::nullopt};
    ScriptedCall<services::MaybeError> formLoad{std::nullopt};
    ScriptedCall<services::MaybeError> form{std::nullopt};
    ScriptedCall<services::MaybeError> privacyOptions{std::nullopt};
    services::ConsentStatus status = services::ConsentStatus::Required;
    bool choice = true;

    void UpdateInformation(const services::ConsentRequestParameters& /*parameters*/,
                           Answer updated) override {
        update.Ask(std::move(updated));
    }
    services::ConsentStatus Status() const override { return status; }
    bool HasConsented() const override { return choice; }
    void LoadForm(Answer loaded) override { formLoad.Ask(std::move(loaded)); }
    void ShowForm(Answer dismissed) override { form.Ask(std::move(dismissed)); }
    void ShowPrivacyOptionsForm(Answer dismissed) override { privacyOptions.Ask(std::move(dismissed)); }
};

} // namespace support
