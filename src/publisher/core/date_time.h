#pragma once

#include <string>

#include "engine/base/clock.h"

namespace publisher {

/// A moment, and the zone in which it is read. It is stored as ISO 8601 text.
struct DateTime {
    enum class Zone { Local, Utc };

    engine::UtcTime instant;
    Zone zone = Zone::Local;

    static DateTime Now(Zone zone = Zone::Local);
    /// Reads "yyyy-MM-dd", with or without a time of day and an offset. Throws for any other text.
    static DateTime Parse(const std::string& text);

    /// What the calendar and the clock of its zone show.
    engine::LocalTime Reading() const;

    std::string ToStoredForm() const;
    void LoadStoredForm(const std::string& text) { *this = Parse(text); }
};

} // namespace publisher
