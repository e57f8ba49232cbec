#pragma once

#include <memory>
#include <utility>

#include "services/services.h"
#include "support/fake_ads.h"
#include "support/fake_analytics.h"
#include "support/fake_store.h"

namespace support {

/// A fake of every outside service. Left alone they all succeed, on the main thread, so a run is repeatable.
class FakeServices {
    template <class T>
    static T& Provide(auto& slot) {
        slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    services::ServiceSet _set;

public:
    /// Hands the fakes to whoever installs them, once. The members below last as long as that owner.
    services::ServiceSet TakeServices() { return std::move(_set); }

    FakeAnalytics& analytics = Provide<FakeAnalytics>(_set.analytics);
    FakeSecondAnalytics& secondAnalytics = Provide<FakeSecondAnalytics>(_set.secondAnalytics);
    FakeRemoteConfig& remoteConfig = Provide<FakeRemoteConfig>(_set.remoteConfig);
    FakeAdMediation& mediation = Provide<FakeAdMediation>(_set.adMediation);
    FakeAppOpenAds& appOpenAds = Provide<FakeAppOpenAds>(_set.appOpenAds);
    FakeConsent& consent = Provide<FakeConsent>(_set.consent);
    FakeStoreUpdates& storeUpdates = Provide<FakeStoreUpdates>(_set.storeUpdates);
    FakeInstallReferrer& installReferrer = Provide<FakeInstallReferrer>(_set.installReferrer);
};

} // namespace support
