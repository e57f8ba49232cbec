#pragma once

#include <memory>

#include "analytics/event_tracking.h"
#include "core/singleton_mono_dont_destroy.h"
#include "services/dependency_status.h"

/// Owns the event layer and knows whether the first analytics service is ready for it.
///
///     BaseTracking::EventTracking().CustomEvent("level_start", {{"level", "1"}});
class BaseTracking : public SingletonMonoDontDestroy<BaseTracking> {
public:
    /// The event layer of `Instance`. Throws before `Init`.
    static EventTrackingBase& EventTracking();

    /// Creates the event layer and starts the service's check of its dependencies, without waiting for it.
    virtual void Init();

    /// Stays false for the whole run when that check fails.
    bool IsReady() const { return _isReady; }

    /// Whether this run's events count as a player's.
    static bool IsValidTracking();

protected:
    BaseTracking() = default;

private:
    void OnDependenciesChecked(services::DependencyStatus status);

    bool _isReady = false;
    std::unique_ptr<EventTrackingBase> _eventTracking;
};

/// The analytics manager of this game.
class HaldivernTracking final : public BaseTracking {};
