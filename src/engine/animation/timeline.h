#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "engine/animation/ease.h"
#include "engine/base/delegate.h"
#include "engine/base/seconds.h"

namespace engine {

/// What each further round of a repeating tween does.
enum class Loop {
    Restart,     ///< Jumps back to the start.
    Yoyo,        ///< Runs the round before it backwards.
    Incremental, ///< Makes the same change again, from where the round before it ended.
};

/// The clockwork behind a `Tween` handle: it turns elapsed time into rounds and moments within a round.
class Timeline {
public:
    /// Whole microseconds, so that the lengths of steps and rounds add up exactly.
    using Span = std::chrono::microseconds;

    struct Settings {
        Ease ease = Ease::OutQuad;
        Span delay{0};
        int rounds = 1; ///< Negative for no end.
        Loop loop = Loop::Restart;
        bool realTime = false;
        bool paused = false;
        bool nested = false; ///< A sequence drives it, not the `TweenRunner`.
        std::optional<Delegate<>> onComplete;
    };

    /// `owner` is the `Object::Lifetime` that this one ends with.
    explicit Timeline(std::weak_ptr<const void> owner) : _owner(std::move(owner)) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline() = default;

    /// A negative duration counts as none.
    static Span ToSpan(Seconds duration);

    /// Neither complete nor killed, and everything it acts on still exists.
    bool IsAlive() const { return _state == State::Running && !HasLostOwner(); }
    virtual bool HasLostOwner() const { return _owner.expired(); }

    Span Elapsed() const { return _elapsed; }

    /// The delay and all rounds. Throws for an endless one.
    Span TotalLength() const;

    /// Moves forward to `elapsed` since the start, passing through the end of every round on the way.
    void AdvanceTo(Span elapsed);

    /// Goes back to before the delay, also after completion. A killed timeline stays killed.
    void Rewind();

    void Kill() { _state = State::Killed; }

    Settings settings;

protected:
    const std::weak_ptr<const void>& OwnerLifetime() const { return _owner; }

    virtual Span RoundLength() const = 0;

    /// Puts in place what is to be seen `time` into round number `round`.
    virtual void Show(int round, Span time) = 0;

    /// Called before a round is shown from its beginning again.
    virtual void StartOver() {}

    /// Whether a callback has ended or rewound this timeline during the current advance.
    bool IsInterrupted() const { return _rewound || !IsAlive(); }

private:
    enum class State { Running, Complete, Killed };

    void Complete();

    std::weak_ptr<const void> _owner;
    State _state = State::Running;
    Span _elapsed{0};
    int _round = 0;
    bool _rewound = false;
};

/// A timeline that changes one thing gradually.
class Transition : public Timeline {
public:
    Transition(const Object& owner, Seconds duration)
        : Timeline(owner.Lifetime()), _length(ToSpan(duration)) {}

protected:
    /// Called once, when the delay has passed: the moment to read the start value.
    virtual void Begin() {}

    /// `share` is 0 at the start and 1 at the target; an overshoot or an incremental loop goes beyond.
    virtual void Apply(float share) = 0;

private:
    Span RoundLength() const final { return _length; }
    void Show(int round, Span time) final;

    Span _length;
    bool _begun = false;
};

} // namespace engine
