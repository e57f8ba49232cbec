#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "publisher/core/t_action.h"
#include "publisher/core/t_queue.h"
#include "publisher/core/t_singleton.h"

namespace publisher {

/// Runs the scheduled actions. Main thread only, but for the queue.
class ActionLoop final : public TSingleton<ActionLoop> {
public:
    TQueue<std::shared_ptr<TAction>> actionQueue;

    /// One pass for each second of game time, until the quit. A time scale of 0 holds it up.
    engine::Routine Run();

    /// One pass: starts each action that may run, on a pool thread unless it cannot block, and keeps the
    /// others.
    void RunDue();

private:
    /// Kept between passes, so that an idle pass allocates nothing.
    std::vector<std::shared_ptr<TAction>> _pass;
};

} // namespace publisher
