#pragma once

#include "analytics/base_tracking.h"
#include "app/managers.h"
#include "support/fake_services.h"
#include "support/test_engine.h"

namespace support {

/// A `TestEngine` with fake services and the managers' templates, but no scene.
class ServiceBench : public TestEngine {
public:
    ServiceBench() { app::RegisterManagers({}); }

    /// Starts the event layer and runs until an answer of the service has taken effect.
    void StartAnalytics() {
        BaseTracking::Instance()->Init();
        RunFrames(2);
    }

    FakeServices fakes;

private:
    services::InstalledServices _services{fakes.TakeServices()};
};

} // namespace support
