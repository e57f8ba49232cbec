#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/facility.h"
#include "services/service_error.h"

namespace services {

struct AdRequestConfiguration {
    /// None leaves it unspecified.
    std::optional<bool> childDirected;
};

struct AdRequest {
    /// Hints at what the ad should be about.
    std::vector<std::string> keywords;
};

/// What becomes of a show: `failed`, or `opened` and later `closed`. All are called on the service's thread.
struct AppOpenAdHandlers {
    engine::Action closed;
    std::function<void(const ServiceError&)> failed;
    engine::Action opened;
    engine::Action impressionRecorded;
    /// The revenue in millionths of the currency's unit.
    std::function<void(std::int64_t)> paid;
};

/// A loaded ad, good for one show. Letting go of it destroys it.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    /// Main thread only.
    virtual void Show(AppOpenAdHandlers handlers) = 0;
};

/// The source of the full-screen ads that greet a returning player. Call it on the main thread; it answers on
/// its own.
class AppOpenAds : public engine::Facility<AppOpenAds> {
public:
    /// Gets an ad or an error, never both.
    using LoadAnswer = std::function<void(std::shared_ptr<AppOpenAd>, const MaybeError&)>;

    virtual ~AppOpenAds() = default;

    /// The name under which analytics files this service's revenue.
    virtual std::string NetworkName() const = 0;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Start(engine::Action initialized) = 0;
    virtual void Load(std::string_view unitId, const AdRequest& request, LoadAnswer answer) = 0;
};

} // namespace services
