/*
 * Turns numbers and pairs into the texts that analytics events carry, by means of fmt format
 * strings.
 */
#include "analytics/value_text.h"

#include <fmt/core.h>

std::string TwoDigitText(std::int64_t value) {
    const int width = value < 0 ? 3 : 2; // The sign takes a place.
    return fmt::format("{:0{}}", value, width);
}

std::string GeneralText(double value) {
    return fmt::format("{:.15G}", value);
}

std::string GameUtils::ParseToString(const TextPairs& values) {
    // No pairs give an empty payload.
    std::string payload;
    for (const auto& [name, value] : values) {
        payload += fmt::format("{0}={1};", name, value);
    }
    return payload;
}
