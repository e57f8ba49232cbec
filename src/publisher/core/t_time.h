#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "publisher/core/date_time.h"

/// The clock in the units of the SDK's messages. Safe on any thread.
namespace publisher::TTime {

/// Unix time.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSec();
/// A steady counter.
std::int64_t NanoTime();

/// Whole seconds, cut towards zero and to the range of an `int`.
int WholeSeconds(std::chrono::duration<double> duration);
/// Whole seconds from a Unix time in seconds until now.
int SecondsSince(std::int64_t timeSec);

/// "yyyy-MM-dd", in the date's own zone.
std::string DateToString(const DateTime& dateTime);
/// Throws for a malformed text.
DateTime StringToDate(const std::string& text);

} // namespace publisher::TTime
