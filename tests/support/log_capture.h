#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace support {

/// Takes the log in place of the terminal for as long as it lives. Safe on any thread.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Every line so far, of any level.
    std::vector<std::string> Lines() const;

    std::vector<std::string> Infos() const { return LinesOf(engine::LogLevel::Info); }
    std::vector<std::string> Warnings() const { return LinesOf(engine::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return LinesOf(engine::LogLevel::Error); }

    void Clear();

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    std::vector<std::string> LinesOf(engine::LogLevel level) const;

    mutable std::mutex _mutex;
    std::vector<Line> _lines;
};

} // namespace support
