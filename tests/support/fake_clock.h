#pragma once

#include <atomic>
#include <chrono>

#include "engine/base/clock.h"

namespace support {

/// A clock that moves only when told to. It starts at noon, local time, on 5 March 2024.
class FakeClock : public engine::Clock {
public:
    /// Local time is this far ahead of UTC, so that a mix-up of the two shows.
    static constexpr std::chrono::hours kUtcOffset{2};

    FakeClock() {
        using namespace std::chrono;
        SetLocalNow(local_days(2024y / March / 5) + 12h);
    }

    std::chrono::nanoseconds Elapsed() const override { return _elapsed; }

    engine::UtcTime UtcNow() const override {
        return _utcAtStart.load() + std::chrono::floor<engine::UtcTime::duration>(Elapsed());
    }

    engine::LocalTime ToLocal(engine::UtcTime time) const override {
        return engine::LocalTime(time.time_since_epoch() + kUtcOffset);
    }

    void Advance(std::chrono::nanoseconds duration) { _elapsed = Elapsed() + duration; }

    /// Sets the wall clock as a user would; `Elapsed` does not notice.
    void SetLocalNow(engine::LocalTime now) { _utcAtStart = _utcAtStart.load() + (now - LocalNow()); }

private:
    std::atomic<std::chrono::nanoseconds> _elapsed{};
    std::atomic<engine::UtcTime> _utcAtStart{};
};

} // namespace support
