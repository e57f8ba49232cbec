#pragma once

#include <list>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {

/// Holds an object's key-frame animations and plays one at a time, in game time, until it is disabled.
class Animator : public Component {
public:
    void Add(AnimationClip clip) { _clips.push_back(std::move(clip)); }

    /// The clip of this name, which lives as long as the animator, or null.
    const AnimationClip* Find(std::string_view name) const;

    /// Takes the first pose of one of this animator's clips at once, and plays on from there. Without `loop`
    /// the last pose stays. A still clip costs nothing after this call.
    void Play(const AnimationClip& clip, bool loop);

    /// Leaves everything as it is now.
    void Stop();

    /// The clip played last, also after its end; null once stopped.
    const AnimationClip* Current() const { return _current; }

private:
    void OnDisable() override { Stop(); }

    std::list<AnimationClip> _clips;
    const AnimationClip* _current = nullptr;
    Tween _playback;
};

} // namespace engine
