#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` in place of the terminal; an empty sink restores the terminal.
/// The sink is called on the thread that logs, one line at a time.
void SetLogSink(LogSink sink);

/// Writes one line. Safe on any thread.
void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work` and logs its failure instead of passing it on. Answers whether it ran to its end.
template <class Work>
bool RunGuarded(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Error, error.what());
        return false;
    }
}

} // namespace engine
