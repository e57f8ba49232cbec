#include "engine/animation/tween.h"

#include <utility>

#include "engine/animation/tween_runner.h"

namespace engine {

Tween::Tween(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) {
    TweenRunner::Instance().Add(timeline);
}

template <class Change>
Tween Tween::Configure(Change change) const {
    if (const auto timeline = _timeline.lock()) {
        change(timeline->settings);
    }
    return *this;
}

Tween Tween::WithEase(Ease ease) const {
    return Configure([&](Timeline::Settings& settings) { settings.ease = ease; });
}

Tween Tween::After(Seconds delay) const {
    return Configure([&](Timeline::Settings& settings) { settings.delay = Timeline::ToSpan(delay); });
}

Tween Tween::Repeat(int rounds, Loop loop) const {
    return Configure([&](Timeline::Settings& settings) {
        settings.rounds = rounds == 0 ? 1 : rounds;
        settings.loop = loop;
    });
}

Tween Tween::InRealTime() const {
    return Configure([](Timeline::Settings& settings) { settings.realTime = true; });
}

Tween Tween::Then(Delegate<> callback) const {
    return Configure([&](Timeline::Settings& settings) { settings.onComplete = std::move(callback); });
}

bool Tween::IsAlive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive();
}

void Tween::Kill() const {
    if (const auto timeline = _timeline.lock()) {
        timeline->Kill();
    }
}

void Tween::Pause() const {
    Configure([](Timeline::Settings& settings) { settings.paused = true; });
}

void Tween::Resume() const {
    Configure([](Timeline::Settings& settings) { settings.paused = false; });
}

void Tween::Restart() const {
    if (const auto timeline = _timeline.lock()) {
        timeline->Rewind();
        timeline->settings.paused = false;
    }
}

} // namespace engine
