#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
T Sample(const std::vector<KeyFrame<T>>& keys, Seconds time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &KeyFrame<T>::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const KeyFrame<T>& last = *(next - 1);
    if (next == keys.end()) {
        return last.value;
    }
    return Blend(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

template <class T, class Set>
AnimationClip& AnimationClip::AddTrack(Set set, std::vector<KeyFrame<T>> keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &KeyFrame<T>::time)) {
        throw std::invalid_argument("A track of the animation '" + _name + "' needs keys in order of time");
    }
    const auto isLikeFirst = [&](const KeyFrame<T>& key) { return key.value == keys.front().value; };
    _still = _still && std::ranges::all_of(keys, isLikeFirst);
    _tracks.emplace_back(
        [set = std::move(set), keys = std::move(keys)](Seconds time) { set(Sample(keys, time)); });
    return *this;
}

AnimationClip& AnimationClip::Position(GameObject& object, std::vector<KeyFrame<glm::vec2>> keys) {
    const Ref<GameObject> target = object;
    return AddTrack([target](glm::vec2 position) { target->SetLocalPosition(position); }, std::move(keys));
}

AnimationClip& AnimationClip::Rotation(GameObject& object, std::vector<KeyFrame<float>> keys) {
    const Ref<GameObject> target = object;
    return AddTrack([target](float degrees) { target->SetLocalRotation(degrees); }, std::move(keys));
}

AnimationClip& AnimationClip::Scale(GameObject& object, std::vector<KeyFrame<glm::vec2>> keys) {
    const Ref<GameObject> target = object;
    return AddTrack([target](glm::vec2 scale) { target->SetLocalScale(scale); }, std::move(keys));
}

AnimationClip& AnimationClip::Value(std::function<void(float)> set, std::vector<KeyFrame<float>> keys) {
    return AddTrack(std::move(set), std::move(keys));
}

void AnimationClip::Pose(Seconds time) const {
    for (const auto& track : _tracks) {
        track(time);
    }
}

} // namespace engine
