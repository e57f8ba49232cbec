#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/delegate.h"
#include "engine/base/facility.h"
#include "services/dependency_status.h"

namespace services {

/// How a request ended, whatever it brought.
enum class TaskEnd { Completed, Canceled, Faulted };

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    engine::UtcTime throttledUntil;
};

/// Values that a server can change without a new release. Call it on the main thread; every answer comes
/// once, in a later frame on the main thread, except where a member says otherwise.
class RemoteConfig : public engine::Facility<RemoteConfig> {
public:
    using Defaults = std::vector<std::pair<std::string, std::int64_t>>;

    virtual ~RemoteConfig() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;

    virtual void SetDefaults(Defaults defaults, engine::Action done) = 0;

    /// Asks the server, unless the last answer is younger than `cacheAge`.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(TaskEnd)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;

    /// Puts the fetched values in force.
    virtual void Activate(engine::Action done) = 0;

    /// The activated value, else the default, else the empty text.
    virtual std::string GetValue(std::string_view key) const = 0;

    /// Answers on a worker thread. The token is a secret.
    virtual void GetInstallationToken(bool forceRefresh, std::function<void(std::string)> answer) = 0;
};

} // namespace services
