#include "publisher/core/end_actions.h"

#include "engine/base/clock.h"

namespace publisher {

bool EndAction::CanInvoke() const {
    return engine::Clock::Instance().Elapsed() >= _invokableTime.load() && Base().CanInvoke();
}

void EndAction::Cancel() {
    _cancel = true;
    TAction::Cancel();
}

void EndAction::PlanNextRun() {
    _invokableTime = engine::Clock::Instance().Elapsed() + TimeSpan();
    Schedule();
}

void RepeatAction::Invoke() {
    if (!IsCancelled()) {
        Base().Invoke();
        PlanNextRun();
    }
}

void ScheduleAction::Invoke() {
    if (!IsCancelled()) {
        PlanNextRun();
        Base().Invoke();
    }
}

} // namespace publisher
