#pragma once

#include <mutex>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/facility.h"

namespace engine {

/// The way from any thread to the one that runs the frames.
class MainThread : public Facility<MainThread> {
public:
    /// Runs `work` early in the next frame, in the order of posting. Safe on any thread.
    void Post(Action work);

    /// For the engine: runs what has been posted so far.
    void RunPosted();

private:
    std::mutex _mutex;
    std::vector<Action> _posted;
};

} // namespace engine
