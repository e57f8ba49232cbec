#include "publisher/core/date_time.h"

#include <cstdlib>
#include <regex>

#include <fmt/core.h>

#include "engine/base/calendar.h"
#include "publisher/core/t_sdk_exception.h"

namespace publisher {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr std::size_t kMicrosecondDigits = 6;

enum Group { kYear = 1, kMonth, kDay, kHour, kMinute, kSecond, kFraction, kSign, kZoneHour, kZoneMinute };

const std::regex& IsoPattern() {
    static const std::regex pattern(
        R"((\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d):(\d\d)(?:\.(\d{1,9}))?(?:Z|([+-])(\d\d):(\d\d))?)?)");
    return pattern;
}

} // namespace

DateTime DateTime::Now(Zone zone) {
    return {engine::Clock::Instance().UtcNow(), zone};
}

DateTime DateTime::Parse(const std::string& text) {
    std::smatch match;
    const auto number = [&](Group group) { return match[group].matched ? std::stoi(match[group]) : 0; };
    std::optional<engine::LocalTime> reading;
    if (std::regex_match(text, match, IsoPattern())) {
        reading = engine::FromCivil(
            {number(kYear), number(kMonth), number(kDay), number(kHour), number(kMinute), number(kSecond)});
    }
    if (!reading) {
        throw TSdkException("Not a date: " + text);
    }
    std::string fraction = match[kFraction];
    fraction.resize(kMicrosecondDigits, '0');
    const auto offset = std::chrono::hours(number(kZoneHour)) + std::chrono::minutes(number(kZoneMinute));
    return {engine::FromUtcReading(*reading) + std::chrono::microseconds(std::stoi(fraction)) +
                (match[kSign] == "-" ? offset : -offset),
            match[kSign].matched ? Zone::Local : Zone::Utc};
}

engine::LocalTime DateTime::Reading() const {
    return zone == Zone::Local ? engine::Clock::Instance().ToLocal(instant) : engine::UtcReading(instant);
}

std::string DateTime::ToStoredForm() const {
    const engine::LocalTime reading = Reading();
    const engine::CivilTime civil = engine::ToCivil(reading);
    const auto fraction = reading - std::chrono::floor<std::chrono::seconds>(reading);
    const auto offset =
        std::chrono::round<std::chrono::minutes>(reading - engine::UtcReading(instant)).count();
    const std::string suffix = zone == Zone::Utc ? "Z"
                                                 : fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+',
                                                               std::abs(offset) / kMinutesPerHour,
                                                               std::abs(offset) % kMinutesPerHour);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}{}", civil.year, civil.month, civil.day,
                       civil.hour, civil.minute, civil.second, fraction.count(), suffix);
}

} // namespace publisher
