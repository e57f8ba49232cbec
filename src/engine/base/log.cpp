/*
 * Sends each log line to one destination shared by the whole process: the installed sink, or
 * standard error when there is none. One mutex covers both replacing the sink and writing a line,
 * so a line never meets a half-replaced sink.
 */
#include "engine/base/log.h"

#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

struct Destination {
    Destination() { terminal.set_pattern("%T.%e %^%l%$: %v"); }

    std::mutex mutex;
    LogSink sink;
    spdlog::logger terminal{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Destination& TheDestination() {
    static Destination destination;
    return destination;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        break;
    }
    return spdlog::level::err;
}

} // namespace

void SetLogSink(LogSink sink) {
    Destination& destination = TheDestination();
    const std::scoped_lock lock(destination.mutex);
    destination.sink = std::move(sink);
}

void WriteLog(LogLevel level, std::string_view text) {
    Destination& destination = TheDestination();
    const std::scoped_lock lock(destination.mutex);
    if (destination.sink) {
        // The sink runs with the mutex held, so it must not log or call `SetLogSink` itself: the
        // mutex is not recursive.
        destination.sink(level, text);
    } else {
        destination.terminal.log(ToSpdlog(level), text);
    }
}

} // namespace engine
