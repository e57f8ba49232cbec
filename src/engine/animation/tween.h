#pragma once

#include <memory>

#include "engine/animation/timeline.h"

namespace engine {

/// A handle to a gradual change, as the functions of tweens.h start them. Main thread only.
///
///     _closing = tween::Scale(*popup, 0, 0.25s).WithEase(Ease::Linear).InRealTime().Then([this] { ... });
///
/// The change plays whether or not a handle is kept and whether or not its object is active, and ends
/// silently when its owner is destroyed. An empty handle, or one whose tween has ended, does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Starts `timeline`; it makes its first move in the next tween phase of a frame.
    explicit Tween(const std::shared_ptr<Timeline>& timeline);

    /// @name Settings, to be chained right after the start.
    /// @{

    /// `Ease::OutQuad` unless set. The steps of a sequence each keep their own.
    Tween WithEase(Ease ease) const;

    /// Waits once, before the first round.
    Tween After(Seconds delay) const;

    /// Plays `rounds` times in all: at least once, and without end for a negative number.
    /// A sequence always repeats from its start.
    Tween Repeat(int rounds, Loop loop = Loop::Restart) const;

    /// Ignores the time scale and pauses.
    Tween InRealTime() const;

    /// Runs `callback` after the last round. It may start, kill or restart any tween; its failure is logged.
    /// One that uses something which the tween's owner may outlive names it: `Then({*this, [this] { ... }})`.
    Tween Then(Delegate<> callback) const;

    /// @}

    /// True until it completes, is killed or loses its owner; a paused tween is alive.
    bool IsAlive() const;

    /// Ends it where it is, without its callback.
    void Kill() const;

    void Pause() const;
    void Resume() const;

    /// Plays again from before the delay, from the same start value.
    void Restart() const;

private:
    friend class Sequence;

    template <class Change>
    Tween Configure(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

} // namespace engine
