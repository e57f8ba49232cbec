#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/animation/ease.h"
#include "engine/base/seconds.h"
#include "engine/scene/game_object.h"

namespace engine {

template <class T>
struct KeyFrame {
    Seconds time{0};
    T value{};
    Ease ease = Ease::Linear; ///< Of the way from the key before to this one.
};

/// A named key-frame animation, played by an `Animator`:
///
///     AnimationClip("Up", 0.2s).Position(head, {{0s, {0, 0}}, {0.2s, {0, 1}, Ease::OutQuad}})
///
/// A track has at least one key, in order of time; it holds its first value before them and its last after.
/// Placements are local.
class AnimationClip {
public:
    AnimationClip(std::string name, Seconds duration) : _name(std::move(name)), _duration(duration) {}

    const std::string& Name() const { return _name; }
    Seconds Duration() const { return _duration; }

    AnimationClip& Position(GameObject& object, std::vector<KeyFrame<glm::vec2>> keys);
    AnimationClip& Rotation(GameObject& object, std::vector<KeyFrame<float>> keys);
    AnimationClip& Scale(GameObject& object, std::vector<KeyFrame<glm::vec2>> keys);

    /// Drives any number. What `set` uses must live as long as the clip is played.
    AnimationClip& Value(std::function<void(float)> set, std::vector<KeyFrame<float>> keys);

    /// Whether it is a single pose, the same at every time.
    bool IsStill() const { return _still; }

    /// Sets everything it drives to its value at `time`.
    void Pose(Seconds time) const;

private:
    template <class T, class Set>
    AnimationClip& AddTrack(Set set, std::vector<KeyFrame<T>> keys);

    std::string _name;
    Seconds _duration;
    std::vector<std::function<void(Seconds)>> _tracks;
    bool _still = true;
};

} // namespace engine
