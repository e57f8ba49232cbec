#pragma once

#include <cstdint>
#include <list>

#include "engine/base/facility.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace engine {

class Component;

/// Runs every component's routines, in the order they were started. Game code goes through `Component`.
class RoutineScheduler : public Facility<RoutineScheduler> {
public:
    /// Runs the routine up to its first wait.
    RoutineId Start(const Component& owner, Routine routine);

    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    /// Resumes the routines whose next frame has come or whose time has passed.
    void ResumeDue();

    /// Resumes the routines that wait for the end of the frame, then frees those that are over.
    void EndFrame();

    /// Frees the routines that are over, with whatever they hold. Not from inside a routine.
    void FreeEnded();

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine routine;
        bool over = false;
        std::uint64_t waitingSince = 0; ///< The frame, or for an end-of-frame wait the count of frame ends.
        Time::Moment due{0};
    };

    bool IsDue(const Entry& entry) const;
    void Step(Entry& entry);

    std::list<Entry> _entries; ///< A list, since a running routine may start others.
    std::uint64_t _lastId = 0;
    std::uint64_t _frameEnds = 0;
};

} // namespace engine
