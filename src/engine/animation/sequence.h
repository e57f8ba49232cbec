#pragma once

#include <memory>

#include "engine/animation/tween.h"

namespace engine {

/// Tweens and callbacks that play one after the other, as one tween:
///
///     Tween flight = Sequence(coin)
///                        .Append(tween::Move(coin, purse, 1s))
///                        .Join(tween::Scale(coin, 0.1F, 1s))
///                        .Then([&coin] { coin.SetActive(false); });
///
/// A step is given its settings before it is added, and reads its start value when its turn comes.
/// The sequence ends silently when its owner or the owner of any step is destroyed.
class Sequence : public Tween {
public:
    /// Starts an empty sequence, to be filled at once.
    explicit Sequence(const Object& owner);

    /// Plays `step` after everything added so far. Throws for an endless one.
    Sequence Append(const Tween& step) const;

    /// Plays `step` alongside the one added last.
    Sequence Join(const Tween& step) const;

    /// Runs `callback` after everything added so far, in every round.
    Sequence AppendCallback(Delegate<> callback) const;

private:
    class Steps;

    /// Null once the sequence has ended.
    std::shared_ptr<Steps> LockSteps() const;

    Sequence Add(const std::shared_ptr<Timeline>& step, bool alongside) const;
};

} // namespace engine
