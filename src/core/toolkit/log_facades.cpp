/*
 * Passes messages to the engine's log, with the name of a context object behind them or the level
 * in front, and turns failed assertions into exceptions. The text is an argument to a fixed
 * format, so braces in a message are printed as they stand.
 */
#include "core/toolkit/log_facades.h"

#include "engine/base/log.h"

namespace Common {

void LogWarning(const LogMessage& message, const engine::GameObject* context) {
    if (context != nullptr) {
        engine::LogWarning("{} ({})", message.text, context->Name());
    } else {
        engine::LogWarning("{}", message.text);
    }
}

void Warning(bool condition, const LogMessage& message, const engine::GameObject* context) {
    if (!condition) {
        LogWarning(message, context);
    }
}

void Assert(bool condition, std::string_view message) {
    if (!condition) {
        throw std::runtime_error(std::string(message));
    }
}

} // namespace Common

namespace Log {

void Info(const LogMessage& message) {
    engine::LogInfo("Info : {}", message.text);
}

void Warning(const LogMessage& message) {
    engine::LogWarning("Warning : {}", message.text);
}

void Error(const LogMessage& message) {
    engine::LogError("Error : {}", message.text);
}

} // namespace Log
