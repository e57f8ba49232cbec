/*
 * Turns clock readings into plain integers, and dates into text and back. The Unix times come from
 * `DateTime::Now` and `NanoTime` from the engine's elapsed time, so the two kinds cannot be
 * compared.
 */
#include "publisher/core/t_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/base/calendar.h"

namespace publisher::TTime {

std::int64_t CurrentTimeMillis() {
    // `floor` rounds towards the past even before 1970, where a plain duration cast would round
    // towards zero.
    return std::chrono::floor<std::chrono::milliseconds>(DateTime::Now().instant).time_since_epoch().count();
}

std::int64_t CurrentTimeSec() {
    return std::chrono::floor<std::chrono::seconds>(DateTime::Now().instant).time_since_epoch().count();
}

std::int64_t NanoTime() {
    return engine::Clock::Instance().Elapsed().count();
}

int WholeSeconds(std::chrono::duration<double> duration) {
    using Limits = std::numeric_limits<int>;
    const double seconds = duration.count();
    // Casting NaN or a value outside the range to `int` is undefined, so both are dealt with
    // first. 2.9 gives 2, and -2.9 gives -2.
    return std::isnan(seconds) ? 0
                               : static_cast<int>(std::clamp<double>(seconds, Limits::min(), Limits::max()));
}

int SecondsSince(std::int64_t timeSec) {
    // Negative when `timeSec` lies ahead of the clock.
    return WholeSeconds(std::chrono::seconds(CurrentTimeSec() - timeSec));
}

std::string DateToString(const DateTime& dateTime) {
    const engine::CivilTime civil = engine::ToCivil(dateTime.Reading());
    return fmt::format("{:04}-{:02}-{:02}", civil.year, civil.month, civil.day);
}

DateTime StringToDate(const std::string& text) {
    return DateTime::Parse(text);
}

} // namespace publisher::TTime
