#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

enum class BodyType { Static, Dynamic };

/// Lets the simulation move an object that has a `Collider`. Setting the object's placement still moves it at
/// once. Add it before the first step that sees the collider.
class Rigidbody : public Component {
public:
    /// Read when the body enters the simulation.
    struct Material {
        /// Mass of a unit square.
        float density = 1;
        /// Per second: a speed falls by the factor e in 1 / damping seconds.
        float linearDamping = 0;
        float angularDamping = 0;
    };

    Material material;

    BodyType Type() const { return _type; }
    void SetType(BodyType type) { _type = type; }

    /// Of the centre of mass, in world units a second.
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) {
        _velocity = velocity;
        _disturbed = true;
    }

    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) {
        _angularVelocity = degreesPerSecond;
        _disturbed = true;
    }

    /// Acts on the centre of mass during the next step.
    void AddForce(glm::vec2 force) {
        _force += force;
        _disturbed = true;
    }

private:
    friend class Body;

    void OnDisable() override { _force = {0, 0}; }

    BodyType _type = BodyType::Dynamic;
    glm::vec2 _velocity{0, 0};
    float _angularVelocity = 0;
    glm::vec2 _force{0, 0};
    bool _disturbed = false; ///< The solver has yet to hear of one of the three above.
};

} // namespace engine
