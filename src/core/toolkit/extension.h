#pragma once

#include <string_view>

#include "engine/animation/tween.h"
#include "engine/scene/game_object.h"

namespace Extension {

enum class Axis { X, Y, Z };

/// Plays the click through the `SoundManager`, runs `callback` and reports the click, under an empty name
/// too.
void PlayClick(const engine::Action& callback, std::string_view buttonName);

/// Spins `target` a quarter turn at a time, `spinTimes` full turns in all, or without end for a negative
/// number. `clockWise` makes the angle grow; the other two angles go to 0. An unknown axis gives an empty
/// handle.
engine::Tween DOLocalSpin(engine::GameObject& target, Axis axis, engine::Seconds durationPerSpin,
                          bool clockWise, int spinTimes);

/// Null when `component` is no `T`.
template <class T>
T* Cast(engine::Component* component) {
    return dynamic_cast<T*>(component);
}

} // namespace Extension
