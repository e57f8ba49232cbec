/*
 * Builds the tweens that move, turn and scale a game object. Most pair a getter with a setter and
 * hand them to `Value` or `Property`, whose transition reads the start when it begins and then
 * blends towards the target. Turning first passes the start angles through `NearestTo`, and a path
 * has a transition of its own that samples a spline.
 */
#include "engine/animation/tweens.h"

#include <cmath>

#include "engine/animation/spline.h"

namespace engine::tween {
namespace {

class PathTransition final : public Transition {
public:
    PathTransition(GameObject& object, std::span<const glm::vec2> points, Seconds duration)
        : Transition(object, duration), _object(object), _spline(points) {}

private:
    // The curve gets its first point only now, since the object may have moved between the
    // creation of the tween and its beginning.
    void Begin() override { _spline.StartFrom(_object.Position()); }
    void Apply(float share) override { _object.SetPosition(_spline.PointAt(share)); }

    GameObject& _object;
    Spline _spline;
};

/// `angles`, each changed by whole turns to lie within half a turn of its `target`.
glm::vec3 NearestTo(glm::vec3 target, glm::vec3 angles) {
    constexpr float kFullTurn = 360;
    for (int axis = 0; axis < glm::vec3::length(); ++axis) {
        // `std::remainder` gives the signed difference closest to zero. For target 10 and angle
        // 350 it turns -340 into 20, so the result is -10 and the blend covers 20 degrees instead
        // of 340.
        angles[axis] = target[axis] - std::remainder(target[axis] - angles[axis], kFullTurn);
    }
    return angles;
}

// The accessors decide only how z is read and written; x and y go through the local tilt for
// `Rotate` and `LocalRotate` alike.
Tween Turn(GameObject& object, float (Transform::*rotation)() const, void (Transform::*setRotation)(float),
           glm::vec3 target, Seconds duration) {
    // Runs once, when the tween begins, so only the start is shifted by whole turns and the target
    // stays as given. The accessor pointers are captured by value because the lambda outlives this
    // call.
    const auto get = [&object, rotation, target] {
        return NearestTo(target, {object.LocalTilt(), (object.*rotation)()});
    };
    const auto set = [&object, setRotation](glm::vec3 angles) {
        object.SetLocalTilt({angles.x, angles.y});
        (object.*setRotation)(angles.z);
    };
    return Value(object, get, set, target, duration);
}

} // namespace

Tween Move(GameObject& object, glm::vec2 worldPosition, Seconds duration) {
    return Property(object, &Transform::Position, &Transform::SetPosition, worldPosition, duration);
}

Tween LocalMove(GameObject& object, glm::vec2 localPosition, Seconds duration) {
    return Property(object, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, duration);
}

Tween MoveY(GameObject& object, float worldY, Seconds duration) {
    const auto get = [&object] { return object.Position().y; };
    // Reads x afresh at each step; an x remembered from the start would undo any sideways movement
    // made meanwhile.
    const auto set = [&object](float y) { object.SetPosition({object.Position().x, y}); };
    return Value(object, get, set, worldY, duration);
}

Tween Path(GameObject& object, std::span<const glm::vec2> worldPoints, Seconds duration) {
    return Tween(std::make_shared<PathTransition>(object, worldPoints, duration));
}

Tween Rotate(GameObject& object, glm::vec3 angles, Seconds duration) {
    return Turn(object, &Transform::Rotation, &Transform::SetRotation, angles, duration);
}

Tween LocalRotate(GameObject& object, glm::vec3 angles, Seconds duration) {
    return Turn(object, &Transform::LocalRotation, &Transform::SetLocalRotation, angles, duration);
}

Tween Scale(GameObject& object, glm::vec2 localScale, Seconds duration) {
    return Property(object, &Transform::LocalScale, &Transform::SetLocalScale, localScale, duration);
}

Tween Scale(GameObject& object, float uniformScale, Seconds duration) {
    return Scale(object, glm::vec2(uniformScale), duration);
}

} // namespace engine::tween
