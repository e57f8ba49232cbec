#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/toolkit/utility_game.h"
#include "engine/scene/game_object.h"

/// Anything printable, as text. `nullptr` is the empty text.
struct LogMessage {
    LogMessage(std::nullptr_t) {}
    LogMessage(const char* message) : text(message != nullptr ? message : "") {}

    template <class T>
    requires fmt::is_formattable<T>::value LogMessage(const T& message) : text(fmt::format("{}", message)) {}

    std::string text;
};

/// Warnings and assertions. A `context` is the object that a warning is about, whose name is added to it; it
/// may be null. A `format` is filled by `UtilityGame::Format`, and only when the text is needed.
namespace Common {

/// Debug output, which is switched off: it writes nothing.
template <class Message, class... Args>
void Log(const Message& /*messageOrFormat*/, const Args&... /*args*/) {}

void LogWarning(const LogMessage& message, const engine::GameObject* context);

template <class... Args>
void LogWarning(const engine::GameObject* context, std::string_view format, const Args&... args) {
    LogWarning(UtilityGame::Format(format, args...), context);
}

/// Warns unless `condition` holds.
void Warning(bool condition, const LogMessage& message, const engine::GameObject* context = nullptr);

template <class... Args>
void Warning(bool condition, const engine::GameObject* context, std::string_view format,
             const Args&... args) {
    if (!condition) {
        LogWarning(context, format, args...);
    }
}

/// Throws a `std::runtime_error` unless `condition` holds.
void Assert(bool condition, std::string_view message = "Assertion failed");

template <class First, class... Rest>
void Assert(bool condition, std::string_view format, const First& first, const Rest&... rest) {
    if (!condition) {
        Assert(false, UtilityGame::Format(format, first, rest...));
    }
}

} // namespace Common

/// The engine's log, with the level spelled out before each line: "Info : ".
namespace Log {

void Info(const LogMessage& message);
void Warning(const LogMessage& message);
void Error(const LogMessage& message);

} // namespace Log
