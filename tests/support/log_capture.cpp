/*
 * Collects log lines through the engine's log sink, with a mutex around the list since lines may
 * come from several threads. The sink holds `this`, so the destructor must replace it before the
 * list goes.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <iterator>

namespace support {

LogCapture::LogCapture() {
    engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
        const std::scoped_lock lock(_mutex);
        // The text is copied because a view needn't outlive the call.
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::SetLogSink({});
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> texts;
    std::ranges::transform(_lines, std::back_inserter(texts), &Line::text);
    // Returns a copy, which the caller can read without the lock while logging goes on.
    return texts;
}

std::vector<std::string> LogCapture::LinesOf(engine::LogLevel level) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> texts;
    for (const Line& line : _lines) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

} // namespace support
