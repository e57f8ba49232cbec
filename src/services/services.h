/*
 * Gathers the outside services and puts them in place for the rest of the program. A `ServiceSet`
 * carries the implementations from the function that made them to `InstalledServices`, which moves
 * each pointer into its own `engine::Installed` holder. From then on that object decides how long
 * the services live.
 */
#pragma once

#include <memory>
#include <utility>

#include "services/ad_mediation.h"
#include "services/analytics.h"
#include "services/app_open_ads.h"
#include "services/consent.h"
#include "services/install_referrer.h"
#include "services/remote_config.h"
#include "services/second_analytics.h"
#include "services/store_updates.h"

namespace services {

/// One implementation of each outside service.
struct ServiceSet {
    // A new service needs a field here and a holder with its initialiser below. A maker that
    // leaves the field out of its initialisers hands over a null pointer.
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<SecondAnalytics> secondAnalytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<AdMediation> adMediation;
    std::unique_ptr<AppOpenAds> appOpenAds;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<StoreUpdates> storeUpdates;
    std::unique_ptr<InstallReferrer> installReferrer;
};

/// Owns and installs the services. Their threads post to the engine: destroy this after the last frame and
/// before the engine.
class InstalledServices {
public:
    // The pointers cannot be copied, so the caller passes a temporary or moves its set in.
    explicit InstalledServices(ServiceSet set)
        : _analytics(std::move(set.analytics)),
          _secondAnalytics(std::move(set.secondAnalytics)),
          _remoteConfig(std::move(set.remoteConfig)),
          _adMediation(std::move(set.adMediation)),
          _appOpenAds(std::move(set.appOpenAds)),
          _consent(std::move(set.consent)),
          _storeUpdates(std::move(set.storeUpdates)),
          _installReferrer(std::move(set.installReferrer)) {}

private:
    // Holders are built in this order and destroyed in reverse, so analytics is there first and
    // goes last.
    engine::Installed<Analytics> _analytics;
    engine::Installed<SecondAnalytics> _secondAnalytics;
    engine::Installed<RemoteConfig> _remoteConfig;
    engine::Installed<AdMediation> _adMediation;
    engine::Installed<AppOpenAds> _appOpenAds;
    engine::Installed<Consent> _consent;
    engine::Installed<StoreUpdates> _storeUpdates;
    engine::Installed<InstallReferrer> _installReferrer;
};

} // namespace services
