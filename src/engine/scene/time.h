#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/facility.h"
#include "engine/base/seconds.h"

namespace engine {

/// Time as frames see it: every reading holds for the whole frame. Main thread only.
class Time : public Facility<Time> {
public:
    /// Time since the application started.
    using Moment = std::chrono::duration<double>;

    static constexpr Seconds kFixedStep{1.0F / 120};

    /// A stalled frame counts as no longer than this, so that the game slows down rather than jumps.
    static constexpr Seconds kLongestFrame{0.1F};

    /// Game time: it runs at the time scale and stands still while the application is paused.
    Moment Now() const { return _now; }
    Seconds Delta() const { return _delta; }

    /// Real time, which nothing holds up.
    Moment RealNow() const { return _realNow; }
    Seconds UnscaledDelta() const { return _unscaledDelta; }

    /// 1 is normal speed, 0 freezes game time from the next frame on.
    float Scale() const { return _scale; }
    void SetScale(float scale);

    /// The number of the current frame; 0 before the first.
    std::uint64_t Frame() const { return _frame; }

    /// How far game time has got from the last fixed step towards the next, from 0 to 1.
    float FixedStepFraction() const;

    /// For the engine: starts a frame at the real time `realNow`.
    void BeginFrame(Moment realNow, bool paused);

    /// For the engine: uses up one fixed step if game time owes one.
    bool TakeFixedStep();

private:
    Moment _now{0};
    Moment _realNow{0};
    Moment _unstepped{0};
    Seconds _delta{0};
    Seconds _unscaledDelta{0};
    float _scale = 1;
    std::uint64_t _frame = 0;
};

} // namespace engine
