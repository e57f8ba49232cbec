#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include <boost/describe/class.hpp>

#include "engine/base/clock.h"

/// A calendar date, in the form in which it is stored. Later dates compare greater.
struct SimplifiedDateTime {
    int year = 0;
    int month = 0;
    int day = 0;

    static SimplifiedDateTime From(engine::LocalTime time);

    /// The date under `key` in the obscured store. What is no real date is logged and counts as absent.
    static std::optional<SimplifiedDateTime> Load(std::string_view key);

    /// Its midnight. Throws when there is no such date.
    engine::LocalTime ToDateTime() const;

    /// As JSON.
    std::string ToString() const;

    std::strong_ordering operator<=>(const SimplifiedDateTime& other) const {
        return std::tie(year, month, day) <=> std::tie(other.year, other.month, other.day);
    }
};
BOOST_DESCRIBE_STRUCT(SimplifiedDateTime, (), (year, month, day))

/// A date and a time of day, in the form in which they are stored; otherwise like `SimplifiedDateTime`.
struct SimpleDate {
    int year = 0;
    int month = 0;
    int date = 0; ///< The day of the month.
    int hour = 0;
    int minute = 0;
    int second = 0;

    static SimpleDate From(engine::LocalTime time);
    static std::optional<SimpleDate> Load(std::string_view key);

    engine::LocalTime ToDateTime() const;
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(SimpleDate, (), (year, month, date, hour, minute, second))
