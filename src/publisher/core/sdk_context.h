#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/facility.h"
#include "publisher/settings.h"

namespace publisher {

/// The settings of the running SDK, and the owner of its singletons. Safe on any thread.
class SdkContext : public engine::Facility<SdkContext> {
public:
    explicit SdkContext(Settings settings);
    ~SdkContext();

    /// The base addresses have no slash at their end.
    static const Settings& CurrentSettings() { return Instance()._settings; }

    /// Keeps `singleton` until the SDK ends. The newest is destroyed first.
    void Keep(std::shared_ptr<void> singleton);

private:
    Settings _settings;
    std::mutex _mutex;
    std::vector<std::shared_ptr<void>> _singletons;
};

} // namespace publisher
