#pragma once

#include <vector>

#include "engine/physics/polygon.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

/// The shape with which an object meets others, while this component runs. It follows the object's placement
/// and layer, and stands still unless the object has a dynamic `Rigidbody`. An object has one at most.
///
/// Changes cost nothing until the next physics step, which takes them in together.
class Collider : public Component {
public:
    /// No shape reaches further than this from its object, and no object further from the origin.
    static constexpr float kLargestExtent = 1000;

    /// A shape as the solver takes it: a circle about the origin, or else convex pieces.
    struct Shape {
        float radius = 0;
        std::vector<Polygon> pieces;
    };

    /// A trigger reports what enters it and pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// 0 is ice; 1 grips.
    float Friction() const { return _friction; }
    void SetFriction(float friction);

    /// Called on any thread, alongside calls for other colliders, and nothing else of it runs meanwhile.
    virtual Shape ShapeAt(glm::vec2 scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Has the next step build this collider anew.
    void Invalidate() const;

private:
    Body* _body = nullptr; ///< Owned by `Physics`; null unless running.
    bool _isTrigger = false;
    float _friction = 0.1F;
};

} // namespace engine
