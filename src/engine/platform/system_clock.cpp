/*
 * Takes elapsed time from the steady clock, which setting the wall clock cannot disturb, and
 * shifts UTC by the zone's offset for local time.
 */
#include "engine/platform/system_clock.h"

#include <ctime>

#include "engine/base/calendar.h"

namespace engine {

std::chrono::nanoseconds SystemClock::Elapsed() const {
    return std::chrono::steady_clock::now() - _created;
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

LocalTime SystemClock::ToLocal(UtcTime time) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // The offset is the one in force at `time`: two hours east of UTC, it adds 7200 seconds.
    return UtcReading(time) + std::chrono::seconds(fields.tm_gmtoff);
}

} // namespace engine
