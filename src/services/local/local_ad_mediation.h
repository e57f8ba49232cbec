/*
 * Serves interstitial, rewarded and banner ads without an ad network. The two full-screen kinds
 * share one path through `Load` and `Show`, each with a slot that says whether an ad is waiting.
 * The banner has no slot; it keeps its object and whether it should be visible.
 */
#pragma once

#include <memory>

#include "engine/scene/game_object.h"
#include "services/ad_mediation.h"
#include "services/local/service_journal.h"
#include "services/local/service_thread.h"

namespace services {

class HouseCard;

/// House cards in place of ads. Every load succeeds in the next frame, and no impression earns anything.
class LocalAdMediation final : public AdMediation {
public:
    explicit LocalAdMediation(std::shared_ptr<Journal> journal)
        : _journal(std::move(journal), "ad_mediation") {}

    std::string PlatformName() const override { return "house_mediation"; }
    void SetConsent(bool consent) override;
    void SetMetadata(std::string_view key, std::string_view value) override;
    void TrackNetworkState(bool track) override;
    void StartAdQuality(std::string_view appKey) override;
    void Start(std::string_view appKey, const std::vector<AdUnit>& units) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool paused) override;

    void LoadInterstitial() override { Load(_interstitial); }
    bool IsInterstitialReady() const override { return _interstitial.loaded; }
    void ShowInterstitial() override;

    void LoadRewarded() override { Load(_rewarded); }
    bool IsRewardedAvailable() const override { return _rewarded.loaded; }
    void ShowRewarded() override;

    void LoadBanner() override;
    void DisplayBanner() override { SetBannerVisible(true); }
    void HideBanner() override { SetBannerVisible(false); }

private:
    // Ties a unit to the events it reports through. It holds a mark, not a count: two loads and
    // then one show leave nothing loaded.
    struct Slot {
        AdUnit unit;
        FullScreenAdEvents& events;
        bool loaded = false;
    };

    void Load(Slot& slot);

    /// Null when the show fails.
    HouseCard* Show(Slot& slot, std::string_view templateName);

    void PlaceBanner();
    void SetBannerVisible(bool visible);
    void ReportImpression(AdUnit unit);

    ServiceJournal _journal;
    // Both slots refer to event members of the base class, which is constructed before them.
    Slot _interstitial{AdUnit::Interstitial, interstitial};
    Slot _rewarded{AdUnit::RewardedVideo, rewarded};
    engine::Ref<engine::GameObject> _bannerStrip;
    // The latest wish of `DisplayBanner` or `HideBanner`, kept even while there is no strip. It
    // starts as true, so a loaded banner appears without being asked for.
    bool _bannerVisible = true;
    // Declared last and so destroyed first, while the journal and the slots still exist.
    ServiceThread _thread;
};

} // namespace services
