#pragma once

#include "engine/base/clock.h"

namespace engine {

/// The real clocks and time zone of the machine.
class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds Elapsed() const override;
    UtcTime UtcNow() const override;
    LocalTime ToLocal(UtcTime time) const override;

private:
    std::chrono::steady_clock::time_point _created = std::chrono::steady_clock::now();
};

} // namespace engine
