#pragma once

#include <chrono>

#include "engine/base/facility.h"

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// A reading of the calendar and the wall clock, with no time zone attached.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The machine's time. Safe on any thread. Game time, which can be scaled and paused, is `Time`.
class Clock : public Facility<Clock> {
public:
    virtual ~Clock() = default;

    /// Time since the clock was created. It never jumps and never runs backwards.
    virtual std::chrono::nanoseconds Elapsed() const = 0;

    /// The wall clock, which the user may set to anything at any moment.
    virtual UtcTime UtcNow() const = 0;

    /// What the local wall clock shows at the instant `time`.
    virtual LocalTime ToLocal(UtcTime time) const = 0;

    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
};

} // namespace engine
