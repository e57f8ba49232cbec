#include "engine/animation/timeline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace engine {

Timeline::Span Timeline::ToSpan(Seconds duration) {
    return std::max(Span::zero(), std::chrono::round<Span>(std::chrono::duration<double>(duration)));
}

Timeline::Span Timeline::TotalLength() const {
    if (settings.rounds < 0) {
        throw std::logic_error("An endless tween has no length, so it cannot be a step of a sequence");
    }
    return settings.delay + RoundLength() * settings.rounds;
}

void Timeline::AdvanceTo(Span elapsed) {
    _elapsed = elapsed;
    _rewound = false;
    const Span time = elapsed - settings.delay;
    if (time < Span::zero() || !IsAlive()) {
        return;
    }

    const Span length = RoundLength();
    const bool finished = settings.rounds >= 0 && time >= length * settings.rounds;
    const int roundsPassed = length > Span::zero() ? static_cast<int>(time / length) : 0;
    const int round = finished ? settings.rounds - 1 : roundsPassed;
    for (; _round < round; ++_round) {
        Show(_round, length);
        if (IsInterrupted()) {
            return;
        }
        StartOver();
    }
    Show(round, finished ? length : time - length * round);
    if (finished && !IsInterrupted()) {
        Complete();
    }
}

void Timeline::Rewind() {
    if (_state == State::Killed) {
        return;
    }
    _state = State::Running;
    _elapsed = Span::zero();
    _round = 0;
    _rewound = true;
    StartOver();
}

void Timeline::Complete() {
    _state = State::Complete;
    if (settings.onComplete && settings.onComplete->IsCallable()) {
        RunGuarded(*settings.onComplete);
    }
}

void Transition::Show(int round, Span time) {
    if (!std::exchange(_begun, true)) {
        Begin();
    }
    const float passed = time >= _length ? 1 : Seconds(time) / Seconds(_length);
    const bool backwards = settings.loop == Loop::Yoyo && round % 2 == 1;
    const float share = Eased(settings.ease, backwards ? 1 - passed : passed);
    Apply(settings.loop == Loop::Incremental ? static_cast<float>(round) + share : share);
}

} // namespace engine
