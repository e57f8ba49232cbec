/*
 * Builds a second Box2D world from the game's active colliders and steps it with the engine's own
 * fixed step and iteration counts. The constructor copies gravity, bodies, fixtures and velocities
 * once; after that the two worlds move apart, and nothing that happens to the game's bodies
 * reaches the copy. The layer rules stay shared: each contact query reads them from
 * `engine::Physics`, with the layers that the copied bodies carry.
 */
#include "bare_physics.h"

#include <glm/trigonometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace bench {
namespace {

// With `moving` null the definition keeps Box2D's default type, a static body, and no damping is
// set.
b2BodyDef DefinitionOf(const engine::GameObject& object, const engine::Rigidbody* moving) {
    b2BodyDef definition;
    definition.position = {object.Position().x, object.Position().y};
    definition.angle = glm::radians(object.Rotation());
    // The field holds the layer number itself, not an address; `ShouldCollide` casts it back.
    definition.userData.pointer = object.Layer();
    if (moving != nullptr) {
        definition.type = b2_dynamicBody;
        definition.linearDamping = moving->material.linearDamping;
        definition.angularDamping = moving->material.angularDamping;
    }
    return definition;
}

void Copy(const engine::Collider& collider, b2World& world) {
    const engine::GameObject& object = collider.Owner();
    const auto* rigidbody = object.FindComponent<engine::Rigidbody>();
    // Only a dynamic rigidbody makes a moving copy. A collider with none, or with one of another
    // type, becomes a static body of density 0.
    const bool moves = rigidbody != nullptr && rigidbody->Type() == engine::BodyType::Dynamic;
    const b2BodyDef definition = DefinitionOf(object, moves ? rigidbody : nullptr);
    b2Body& body = *world.CreateBody(&definition);

    b2FixtureDef fixture;
    fixture.density = moves ? rigidbody->material.density : 0;
    fixture.friction = collider.Friction();
    fixture.isSensor = collider.IsTrigger();
    const engine::Collider::Shape shape = collider.ShapeAt(object.Scale());
    // A shape without polygon pieces is a circle. `CreateFixture` clones the shape it is given, so
    // the local circle and polygons may end with their scope.
    if (shape.pieces.empty()) {
        b2CircleShape circle;
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
        body.CreateFixture(&fixture);
    }
    for (const engine::Polygon& piece : shape.pieces) {
        std::vector<b2Vec2> corners;
        for (const glm::vec2 corner : piece) {
            corners.emplace_back(corner.x, corner.y);
        }
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
        fixture.shape = &polygon;
        body.CreateFixture(&fixture);
    }
    // Carries the motion over, so that the copy starts in the same state as the game and not at
    // rest. Box2D counts angles in radians, hence the conversion.
    if (moves) {
        body.SetLinearVelocity({rigidbody->Velocity().x, rigidbody->Velocity().y});
        body.SetAngularVelocity(glm::radians(rigidbody->AngularVelocity()));
    }
}

} // namespace

BarePhysics::BarePhysics() {
    const engine::Physics& physics = engine::Physics::Instance();
    _world.SetGravity({physics.gravity.x, physics.gravity.y});
    _world.SetContinuousPhysics(false);
    // The world keeps only a pointer to the filter. That holds because the world is a member of
    // the filter itself.
    _world.SetContactFilter(this);
    for (const engine::GameObject* object : engine::World::Instance().ActiveObjects()) {
        const auto* collider = object->FindComponent<engine::Collider>();
        if (collider != nullptr && collider->IsRunning() && physics.layers.MeetsAny(object->Layer())) {
            Copy(*collider, _world);
        }
    }
}

void BarePhysics::RunFrame() {
    constexpr int kStepsPerFrame = 2;
    for (int step = 0; step < kStepsPerFrame; ++step) {
        _world.Step(engine::Time::kFixedStep.count(), engine::Physics::kVelocityIterations,
                    engine::Physics::kPositionIterations);
    }
}

bool BarePhysics::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const auto layerOf = [](b2Fixture* fixture) {
        return static_cast<int>(fixture->GetBody()->GetUserData().pointer);
    };
    return engine::Physics::Instance().layers.Meet(layerOf(first), layerOf(second));
}

} // namespace bench
