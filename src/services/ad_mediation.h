#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/base/event.h"
#include "engine/base/facility.h"
#include "services/service_error.h"

namespace services {

BOOST_DEFINE_ENUM_CLASS(AdUnit, Banner, Interstitial, RewardedVideo)

/// One ad that was seen, and what it earned.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue; ///< In US dollars.
};

struct AdEvents {
    engine::Event<> onLoaded;
    engine::Event<const ServiceError&> onLoadFailed;
    engine::Event<> onClicked;
};

/// A show ends in `onShowFailed`, or in `onOpened` and later `onClosed`.
struct FullScreenAdEvents : AdEvents {
    engine::Event<> onOpened;
    engine::Event<const ServiceError&> onShowFailed;
    engine::Event<> onClosed;
};

struct RewardedAdEvents : FullScreenAdEvents {
    /// Usually ahead of `onClosed`, but a network may report it afterwards.
    engine::Event<> onRewarded;
};

/// The source of banner, interstitial and rewarded ads. Call it on the main thread. Its events are raised
/// there too, except `onImpression`, and never inside the call that causes them.
class AdMediation : public engine::Facility<AdMediation> {
public:
    engine::Event<> onInitialized;
    FullScreenAdEvents interstitial;
    RewardedAdEvents rewarded;
    AdEvents banner;

    /// Raised on the service's own thread.
    engine::Event<const std::optional<ImpressionData>&> onImpression;

    virtual ~AdMediation() = default;

    /// The name under which analytics files this service's revenue.
    virtual std::string PlatformName() const = 0;

    /// Whether the player agrees to personalised ads.
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetadata(std::string_view key, std::string_view value) = 0;
    virtual void TrackNetworkState(bool track) = 0;

    /// The app key is a secret.
    virtual void StartAdQuality(std::string_view appKey) = 0;
    virtual void Start(std::string_view appKey, const std::vector<AdUnit>& units) = 0;

    /// Writes the service's own diagnosis of its set-up to the log.
    virtual void ValidateIntegration() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    /// A loaded ad serves one show.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;

    /// A banner of the standard size at the bottom of the screen. It shows once it is loaded.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace services
