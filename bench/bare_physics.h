#pragma once

#include <box2d/box2d.h>

namespace bench {

/// The colliders of the running game as they are now, in a Box2D world with nothing around it.
class BarePhysics : b2ContactFilter {
public:
    BarePhysics();

    /// As many fixed steps as a 60 Hz frame has.
    void RunFrame();

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    b2World _world{b2Vec2_zero};
};

} // namespace bench
