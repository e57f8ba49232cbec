#pragma once

#include <atomic>
#include <chrono>

#include "publisher/core/t_action.h"

namespace publisher {

/// Wraps an action to run it again and again, until cancelled. The first run is due at once. Periods are real
/// time, which setting the wall clock does not disturb.
class EndAction : public WrappingAction<TAction> {
public:
    EndAction(BaseAction base, std::chrono::milliseconds timeSpan)
        : WrappingAction(std::move(base)), _timeSpan(timeSpan) {}

    std::chrono::milliseconds TimeSpan() const { return _timeSpan; }
    /// Takes effect when the next run is planned.
    void SetTimeSpan(std::chrono::milliseconds timeSpan) { _timeSpan = timeSpan; }

    bool CanInvoke() const override;
    void Cancel() override;

protected:
    bool IsCancelled() const { return _cancel; }
    /// Schedules this action for one period from now.
    void PlanNextRun();

private:
    std::atomic<std::chrono::milliseconds> _timeSpan;
    std::atomic<std::chrono::nanoseconds> _invokableTime{};
    std::atomic<bool> _cancel = false;
};

/// Counts its period from the end of a run, so runs never overlap.
class RepeatAction final : public EndAction {
public:
    using EndAction::EndAction;

    void Invoke() override;
};

/// Counts its period from the start of a run, so a long run may overlap the next.
class ScheduleAction final : public EndAction {
public:
    using EndAction::EndAction;

    void Invoke() override;
};

} // namespace publisher
