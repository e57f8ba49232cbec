/*
 * Builds the complete set of local services around one journal, ready to be handed to
 * `InstalledServices`.
 */
#include "services/local/local_services.h"

#include "engine/platform/application.h"
#include "services/local/local_ad_mediation.h"
#include "services/local/local_analytics.h"
#include "services/local/local_app_open_ads.h"
#include "services/local/local_consent.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_store.h"

namespace services {

ServiceSet MakeLocalServices() {
    // The path comes from the `Application` instance, so the engine must be up before this call.
    const auto journal = std::make_shared<Journal>(engine::Application::Instance().Info().dataFolder);
    // Designated initialisers must follow the order in which `ServiceSet` declares its fields, so
    // a new service takes the same place in both.
    return {
        .analytics = std::make_unique<LocalAnalytics>(journal),
        .secondAnalytics = std::make_unique<LocalSecondAnalytics>(journal),
        .remoteConfig = std::make_unique<LocalRemoteConfig>(journal),
        .adMediation = std::make_unique<LocalAdMediation>(journal),
        .appOpenAds = std::make_unique<LocalAppOpenAds>(journal),
        .consent = std::make_unique<LocalConsent>(journal),
        .storeUpdates = std::make_unique<LocalStoreUpdates>(journal),
        .installReferrer = std::make_unique<LocalInstallReferrer>(journal),
    };
}

} // namespace services
