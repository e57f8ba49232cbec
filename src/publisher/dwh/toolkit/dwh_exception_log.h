#pragma once

#include <string>

#include <fmt/core.h>

namespace publisher {

/// A report of a failure. It bypasses the send queue, and nobody learns whether it arrived.
class DwhExceptionLog {
public:
    explicit DwhExceptionLog(const auto& subject) : message(fmt::format("{}", subject)) {}

    /// Posts it in the background.
    void Send() const;

    std::string message;
};

} // namespace publisher
