#pragma once

#include <chrono>

#include "engine/base/clock.h"
#include "publisher/core/chain_actions.h"

namespace publisher {

/// Holds its action back until `delayTime` of real time has passed since it was made.
class DelayAction : public ChainAction {
public:
    DelayAction(BaseAction base, std::chrono::milliseconds delayTime)
        : ChainAction(std::move(base)), _dueTime(engine::Clock::Instance().Elapsed() + delayTime) {}

    bool CanInvoke() const override {
        return engine::Clock::Instance().Elapsed() >= _dueTime && ChainAction::CanInvoke();
    }

private:
    std::chrono::nanoseconds _dueTime;
};

} // namespace publisher
