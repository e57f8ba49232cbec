/*
 * Fetches a web page for the date header of its answer and keeps that time in local form. `Awake`
 * calls `UpdateTime`, which starts `GetTime` as a coroutine; that one fetches, parses, stores
 * `currentTime` and `check`, and then reports through its callback.
 */
#include "core/toolkit/time_manager.h"

#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "core/web_time_servers.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/io/web_request.h"

namespace {

constexpr engine::Seconds kDelayBeforeReading{0.1F};

std::optional<engine::UtcTime> ParseDateHeader(const std::string& text) {
    constexpr int kFirstYearOfTm = 1900;
    std::istringstream stream(text);
    // Day and month names in the header are English, so the global locale must not decide how they
    // are read.
    stream.imbue(std::locale::classic());
    std::tm fields{};
    stream >> std::get_time(&fields, "%a, %d %b %Y %H:%M:%S GMT");
    // The stream is content with a text that ends early.
    if (stream.fail() || !text.ends_with(" GMT") || stream.peek() != std::istringstream::traits_type::eof()) {
        return std::nullopt;
    }
    // `std::tm` counts years from 1900 and months from 0: 124 and 0 stand for January 2024.
    const std::optional<engine::LocalTime> reading =
        engine::FromCivil({fields.tm_year + kFirstYearOfTm, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                           fields.tm_min, fields.tm_sec});
    return reading ? std::optional(engine::FromUtcReading(*reading)) : std::nullopt;
}

} // namespace

void TimeManager::Awake() {
    SingletonMono::Awake();
    check = false;
    UpdateTime();
}

void TimeManager::UpdateTime() {
    StartRoutine(GetTime([this](bool success) {
        if (success) {
            const engine::CivilTime time = engine::ToCivil(currentTime);
            engine::LogInfo("Current time {:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month,
                            time.day, time.hour, time.minute, time.second);
        }
    }));
}

// The callback is taken by value so that the coroutine owns it across its waits.
engine::Routine TimeManager::GetTime(std::function<void(bool)> callBack) {
    engine::HttpResponse response;
    co_await engine::Fetch(WebTimeServers::Instance().firstUrl, &response);
    // The second server is asked only when the first did answer, but with an error status. A
    // request that failed outright ends the attempt.
    if (response.error == engine::HttpError::None && !response.Succeeded()) {
        co_await engine::Fetch(WebTimeServers::Instance().secondUrl, &response);
    }
    if (response.Succeeded()) {
        co_await engine::WaitForSecondsRealtime(kDelayBeforeReading);
        if (const std::optional<engine::UtcTime> time = ParseDateHeader(response.headers["date"])) {
            currentTime = engine::Clock::Instance().ToLocal(*time);
            check = true;
        }
    }
    if (callBack) {
        // After an earlier success `check` is still true here even if this attempt failed, and
        // `currentTime` is then the older reading.
        callBack(check);
    }
}
