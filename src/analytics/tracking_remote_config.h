#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

/// The remote values of the second analytics service, loaded once a run.
class TrackingRemoteConfig : public Singleton<TrackingRemoteConfig> {
public:
    /// Starts the load, unless it is under way or over.
    void Initialize();

    /// Answers `defaultValue` during the load, and for a key that the service does not know.
    std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue);

private:
    void OnValuesUpdated();

    bool _isInit = false;
    bool _isUpdating = false;
};
