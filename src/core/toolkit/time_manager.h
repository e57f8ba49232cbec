#pragma once

#include <functional>

#include "core/singleton_mono.h"
#include "engine/base/clock.h"

/// Reads the time from one of the `WebTimeServers`, where the player cannot set it.
class TimeManager final : public SingletonMono<TimeManager> {
public:
    /// The last time that was read, in the device's time zone.
    engine::LocalTime currentTime;
    /// Whether a time has ever been read.
    bool check = false;

    /// Reads the time and logs it.
    void UpdateTime();

    /// Reads the time, and then calls `callBack`, if it is set, with `check`. It never fails.
    engine::Routine GetTime(std::function<void(bool)> callBack);

private:
    void Awake() override;
};
