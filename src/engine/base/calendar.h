#pragma once

#include <optional>

#include "engine/base/clock.h"

namespace engine {

/// A date of the Gregorian calendar and a time of day. Months and days count from 1.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilTime&) const = default;
};

/// Splits a time into its fields, dropping the fraction of a second.
CivilTime ToCivil(LocalTime time);

/// The time with these fields; none unless they name a real moment of the years 1 to 9999.
std::optional<LocalTime> FromCivil(const CivilTime& fields);

/// The midnight that begins the day of `time`.
LocalTime StartOfDay(LocalTime time);

/// How many midnights lie between the two; negative when `to` is on an earlier day.
int CalendarDaysBetween(LocalTime from, LocalTime to);

/// What a clock in the UTC zone shows at the instant `time`.
inline LocalTime UtcReading(UtcTime time) {
    return LocalTime(time.time_since_epoch());
}

/// The instant at which a clock in the UTC zone shows `reading`.
inline UtcTime FromUtcReading(LocalTime reading) {
    return UtcTime(reading.time_since_epoch());
}

} // namespace engine
