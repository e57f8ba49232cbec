#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/base/clock.h"

struct ShortTimeInGame;

/// A calendar date and a time of day, with no time zone, in the form that records store. Nothing validates
/// the fields. The default is the latest moment there is.
struct TimeInGame {
    int Day = 31;
    int Month = 12;
    int Year = 9999;
    int Minutes = 59;
    int Hours = 23;
    int Second = 59;

    TimeInGame() = default;
    explicit TimeInGame(engine::LocalTime time);
    TimeInGame(int year, int month, int day, int hours, int minutes, int second);
    /// An absent record gives six zeros.
    explicit TimeInGame(const std::optional<ShortTimeInGame>& time);

    /// Takes the values in the order of the fields, which is not the constructor's.
    void SetTime(int day, int month, int year, int minutes, int hours, int second);
    void SetTime(engine::LocalTime time);

    /// The moment that the fields name, or the current local time when they name none.
    engine::LocalTime DateTime() const;

    bool IsSameDay(engine::LocalTime time) const;

    /// The time from the midnight that began this record's day until now.
    float CountDays() const;
    float CountMinutes() const;

    /// Negative, zero or positive as this is earlier than, equal to or later than `other`.
    int CompareTo(const TimeInGame& other) const;

    /// As in "5/3/2024".
    std::string ToString() const;

    /// Rough distances from `c1` to `c2`. Every month counts as 30 days, so they are exact within a month
    /// only.
    static std::int64_t GetYear(const TimeInGame& c1, const TimeInGame& c2);
    static std::int64_t GetMonth(const TimeInGame& c1, const TimeInGame& c2);
    static std::int64_t GetDay(const TimeInGame& c1, const TimeInGame& c2);
    static std::int64_t GetHours(const TimeInGame& c1, const TimeInGame& c2);
    static std::int64_t GetMinutes(const TimeInGame& c1, const TimeInGame& c2);
    static std::int64_t GetSecond(const TimeInGame& c1, const TimeInGame& c2);
};
BOOST_DESCRIBE_STRUCT(TimeInGame, (), (Day, Month, Year, Minutes, Hours, Second))

/// A `TimeInGame` that is stored under shorter keys.
struct ShortTimeInGame {
    int d = 0;
    int mo = 0;
    int y = 0;
    int mi = 0;
    int h = 0;
    int s = 0;

    /// An absent record gives six zeros.
    explicit ShortTimeInGame(const std::optional<TimeInGame>& time = std::nullopt);
};
BOOST_DESCRIBE_STRUCT(ShortTimeInGame, (), (d, mo, y, mi, h, s))
