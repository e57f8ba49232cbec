/*
 * Converts between local time and calendar fields, and finds and counts midnights, with the
 * calendar types of `std::chrono`. Days are found by rounding down, which also holds for times
 * before 1970, whose counts are negative.
 */
#include "engine/base/calendar.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

bool IsWithin(int value, int lowest, int highest) {
    return lowest <= value && value <= highest;
}

} // namespace

CivilTime ToCivil(LocalTime time) {
    // A plain cast would round towards zero: one second before 1970 would land on 1 January with a
    // negative time of day, where `floor` gives 31 December 1969, 23:59:59.
    const chrono::local_days midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss timeOfDay(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(timeOfDay.hours().count()),
            .minute = static_cast<int>(timeOfDay.minutes().count()),
            .second = static_cast<int>(timeOfDay.seconds().count())};
}

std::optional<LocalTime> FromCivil(const CivilTime& fields) {
    // The calendar types keep only a byte or two of each field, so they cannot check the ranges themselves.
    if (!IsWithin(fields.year, 1, 9999) || !IsWithin(fields.month, 1, 12) || !IsWithin(fields.day, 1, 31) ||
        !IsWithin(fields.hour, 0, 23) || !IsWithin(fields.minute, 0, 59) || !IsWithin(fields.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(fields.year) / fields.month / fields.day;
    // The range check lets day 31 through for every month; this rejects dates such as 30 February,
    // or 29 February outside a leap year.
    if (!date.ok()) {
        return std::nullopt;
    }
    return chrono::local_days(date) + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
           chrono::seconds(fields.second);
}

LocalTime StartOfDay(LocalTime time) {
    return chrono::floor<chrono::days>(time);
}

int CalendarDaysBetween(LocalTime from, LocalTime to) {
    // Both ends are rounded down before subtracting, so 23:59 to 00:01 the next day is 1, while
    // 00:01 to 23:59 on the same day is 0.
    return static_cast<int>((chrono::floor<chrono::days>(to) - chrono::floor<chrono::days>(from)).count());
}

} // namespace engine
