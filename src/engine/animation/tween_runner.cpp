/*
 * Each update takes the frame's scaled and unscaled time, merges newly added timelines into the
 * running ones, advances each by the step its settings choose, and then drops those that are dead
 * or nested.
 */
#include "engine/animation/tween_runner.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {

void TweenRunner::Update() {
    const Timeline::Span gameStep = Timeline::ToSpan(Time::Instance().Delta());
    const Timeline::Span realStep = Timeline::ToSpan(Time::Instance().UnscaledDelta());

    // Merged before the loop, because a callback run below may call `Add`; that only fills
    // `_started`, so `_timelines` never grows while it is being walked.
    _timelines.insert(_timelines.end(), _started.begin(), _started.end());
    _started.clear();
    for (const auto& running : _timelines) {
        Timeline& timeline = *running;
        const Timeline::Span step = timeline.settings.realTime ? realStep : gameStep;
        // Frozen time sets nothing again, so that a still picture need not be redrawn.
        const bool frozen = step == Timeline::Span::zero() && timeline.Elapsed() > Timeline::Span::zero();
        if (frozen || timeline.settings.paused || timeline.settings.nested) {
            continue;
        }
        if (!RunGuarded([&] { timeline.AdvanceTo(timeline.Elapsed() + step); })) {
            timeline.Kill();
        }
    }
    // Erasing waits for the end of the loop, where it can no longer shift elements under the
    // iteration.
    std::erase_if(_timelines,
                  [](const auto& timeline) { return timeline->settings.nested || !timeline->IsAlive(); });
}

} // namespace engine
