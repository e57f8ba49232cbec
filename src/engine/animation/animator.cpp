#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/tweens.h"

namespace engine {

const AnimationClip* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    return found == _clips.end() ? nullptr : &*found;
}

void Animator::Play(const AnimationClip& clip, bool loop) {
    Stop();
    _current = &clip;
    clip.Pose(Seconds::zero());
    if (clip.IsStill()) {
        return;
    }
    const auto start = [] { return Seconds::zero(); };
    const auto pose = [&clip](Seconds time) { clip.Pose(time); };
    _playback = tween::Value(*this, start, pose, clip.Duration(), clip.Duration())
                    .WithEase(Ease::Linear)
                    .Repeat(loop ? Tween::kForever : 1);
}

void Animator::Stop() {
    _playback.Kill();
    _current = nullptr;
}

} // namespace engine
