/*
 * Converts between stored calendar fields and the engine's local time, compares records and
 * measures the gaps between them. Setting a `TimeInGame` ends in the six-integer constructor,
 * while the counts since midnight go back through `DateTime` and the clock. The rough distances
 * form a chain from `GetYear` down to `GetSecond`, in which a unit scales the next larger one's
 * result and adds the difference of its own field.
 */
#include "core/time_in_game.h"

#include <tuple>

#include <fmt/core.h>

#include "engine/base/calendar.h"

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kRoughDaysPerMonth = 30;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

template <class Unit>
float CountSinceMidnight(engine::LocalTime time) {
    // The fraction is kept and the time of day in `time` drops out: a record from yesterday,
    // whatever its hour, gives 1.25 days at 06:00 today. A record dated after today gives a
    // negative count.
    const auto elapsed = engine::Clock::Instance().LocalNow() - engine::StartOfDay(time);
    return static_cast<float>(std::chrono::duration<double, typename Unit::period>(elapsed).count());
}

auto MostSignificantFirst(const TimeInGame& time) {
    // Tuples compare from left to right, so a smaller unit matters only when the larger ones are
    // equal.
    return std::tuple(time.Year, time.Month, time.Day, time.Hours, time.Minutes, time.Second);
}

} // namespace

TimeInGame::TimeInGame(engine::LocalTime time) {
    SetTime(time);
}

TimeInGame::TimeInGame(int year, int month, int day, int hours, int minutes, int second)
    : Day(day), Month(month), Year(year), Minutes(minutes), Hours(hours), Second(second) {}

TimeInGame::TimeInGame(const std::optional<ShortTimeInGame>& time) {
    const ShortTimeInGame values = time.value_or(ShortTimeInGame());
    SetTime(values.d, values.mo, values.y, values.mi, values.h, values.s);
}

void TimeInGame::SetTime(int day, int month, int year, int minutes, int hours, int second) {
    *this = TimeInGame(year, month, day, hours, minutes, second);
}

void TimeInGame::SetTime(engine::LocalTime time) {
    const engine::CivilTime fields = engine::ToCivil(time);
    SetTime(fields.day, fields.month, fields.year, fields.minute, fields.hour, fields.second);
}

engine::LocalTime TimeInGame::DateTime() const {
    const std::optional<engine::LocalTime> time =
        engine::FromCivil({Year, Month, Day, Hours, Minutes, Second});
    // Counts on a record that names no date therefore start at today's midnight.
    return time ? *time : engine::Clock::Instance().LocalNow();
}

bool TimeInGame::IsSameDay(engine::LocalTime time) const {
    const engine::CivilTime other = engine::ToCivil(time);
    return Day == other.day && Month == other.month && Year == other.year;
}

float TimeInGame::CountDays() const {
    return CountSinceMidnight<std::chrono::days>(DateTime());
}

float TimeInGame::CountMinutes() const {
    return CountSinceMidnight<std::chrono::minutes>(DateTime());
}

int TimeInGame::CompareTo(const TimeInGame& other) const {
    const auto order = MostSignificantFirst(*this) <=> MostSignificantFirst(other);
    // Yields exactly 1, 0 or -1.
    return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}

std::string TimeInGame::ToString() const {
    return fmt::format("{}/{}/{}", Day, Month, Year);
}

std::int64_t TimeInGame::GetYear(const TimeInGame& c1, const TimeInGame& c2) {
    // Widening here keeps the whole chain in 64 bits: 9999 years come to about 311 billion
    // seconds, far beyond a 32-bit int.
    return std::int64_t{c2.Year} - c1.Year;
}

std::int64_t TimeInGame::GetMonth(const TimeInGame& c1, const TimeInGame& c2) {
    return GetYear(c1, c2) * kMonthsPerYear + c2.Month - c1.Month;
}

std::int64_t TimeInGame::GetDay(const TimeInGame& c1, const TimeInGame& c2) {
    // From 31 January to 1 February this is 1 * 30 + 1 - 31 = 0, although a day has passed.
    return GetMonth(c1, c2) * kRoughDaysPerMonth + c2.Day - c1.Day;
}

std::int64_t TimeInGame::GetHours(const TimeInGame& c1, const TimeInGame& c2) {
    return GetDay(c1, c2) * kHoursPerDay + c2.Hours - c1.Hours;
}

std::int64_t TimeInGame::GetMinutes(const TimeInGame& c1, const TimeInGame& c2) {
    return GetHours(c1, c2) * kMinutesPerHour + c2.Minutes - c1.Minutes;
}

std::int64_t TimeInGame::GetSecond(const TimeInGame& c1, const TimeInGame& c2) {
    return GetMinutes(c1, c2) * kSecondsPerMinute + c2.Second - c1.Second;
}

ShortTimeInGame::ShortTimeInGame(const std::optional<TimeInGame>& time) {
    if (time) {
        d = time->Day;
        mo = time->Month;
        y = time->Year;
        mi = time->Minutes;
        h = time->Hours;
        s = time->Second;
    }
}
