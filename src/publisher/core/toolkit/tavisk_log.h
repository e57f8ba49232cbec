#pragma once

#include <optional>
#include <string_view>

#include "engine/base/log.h"
#include "publisher/core/t_singleton.h"

namespace publisher {

#ifdef TAVISK_LOG_DEBUG
inline constexpr bool kLogDebug = true;
#else
inline constexpr bool kLogDebug = false;
#endif

/// Base of a named logger. It writes only in a build that defines `TAVISK_LOG_DEBUG`.
template <class T>
class TaviskLog : public TSingleton<T> {
public:
    virtual ~TaviskLog() = default;

    virtual std::optional<std::string_view> GetColor() const = 0;

    static void Info(const auto& message) { Write(engine::LogLevel::Info, message); }
    static void Warning(const auto& message) { Write(engine::LogLevel::Warning, message); }
    static void Error(const auto& message) { Write(engine::LogLevel::Error, message); }

private:
    static void Write(engine::LogLevel level, const auto& message) {
        if constexpr (kLogDebug) {
            const std::optional<std::string_view> color = T::Instance().GetColor();
            engine::WriteLog(level, color ? fmt::format("<color={0}> {1} </color>", *color, message)
                                          : fmt::format("{}", message));
        }
    }
};

class CoreLogger final : public TaviskLog<CoreLogger> {
public:
    std::optional<std::string_view> GetColor() const override { return "#ecbd77"; }
};

} // namespace publisher
