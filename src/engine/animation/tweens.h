#pragma once

#include <memory>
#include <span>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/tween.h"
#include "engine/scene/game_object.h"

/// Each function starts a change from whatever the value is when the tween begins, after its delay.
/// The first argument is the tween's owner.
namespace engine::tween {

/// Takes any number or vector to `target`. `get` and `set` are never called once `owner` is destroyed.
template <class T, class Get, class Set>
Tween Value(const Object& owner, Get get, Set set, T target, Seconds duration) {
    class Change final : public Transition {
    public:
        Change(const Object& owner, Seconds duration, Get get, Set set, T target)
            : Transition(owner, duration), _get(std::move(get)), _set(std::move(set)), _to(target) {}

    private:
        void Begin() override { _from = _get(); }
        void Apply(float share) override { _set(Blend(_from, _to, share)); }

        Get _get;
        Set _set;
        T _from{};
        T _to;
    };
    return Tween(std::make_shared<Change>(owner, duration, std::move(get), std::move(set), target));
}

/// As `Value`, for a pair of accessors: `Property(rect, &Rect::Size, &Rect::SetSize, size, 1s)`.
template <class Owner, class Get, class Set, class T>
Tween Property(Owner& owner, Get get, Set set, T target, Seconds duration) {
    return Value(
        owner, [&owner, get] { return (owner.*get)(); }, [&owner, set](T value) { (owner.*set)(value); },
        target, duration);
}

Tween Move(GameObject& object, glm::vec2 worldPosition, Seconds duration);
Tween LocalMove(GameObject& object, glm::vec2 localPosition, Seconds duration);

/// Leaves the x coordinate to others.
Tween MoveY(GameObject& object, float worldY, Seconds duration);

/// Moves at an even speed along a smooth (Catmull-Rom) curve from where the object is through every point.
Tween Path(GameObject& object, std::span<const glm::vec2> worldPoints, Seconds duration);

/// Turns the shortest way to angles about x, y (the tilt) and z (the rotation), in degrees.
Tween Rotate(GameObject& object, glm::vec3 angles, Seconds duration);
Tween LocalRotate(GameObject& object, glm::vec3 angles, Seconds duration);

Tween Scale(GameObject& object, glm::vec2 localScale, Seconds duration);
Tween Scale(GameObject& object, float uniformScale, Seconds duration);

template <class T>
Tween Fade(T& component, float alpha, Seconds duration) {
    return Property(component, &T::Alpha, &T::SetAlpha, alpha, duration);
}

template <class T>
Tween Fill(T& component, float amount, Seconds duration) {
    return Property(component, &T::FillAmount, &T::SetFillAmount, amount, duration);
}

template <class T>
Tween Volume(T& component, float volume, Seconds duration) {
    return Property(component, &T::Volume, &T::SetVolume, volume, duration);
}

} // namespace engine::tween
