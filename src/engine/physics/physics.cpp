/*
 * Drives a Box2D world from the list of bodies. Each step first brings the bodies up to date and
 * builds the waiting ones, then advances the world, lets the bodies record the result, and only
 * then reports contacts and drops dead bodies. Shapes can be made ahead on worker threads; the
 * step makes those still lacking.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <optional>

#include <box2d/box2d.h>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/scene/time.h"

namespace engine {

/// The Box2D world, and its two ways of calling back.
class Physics::Solver : b2ContactFilter, b2ContactListener {
public:
    explicit Solver(const Layers& layers) : _layers(layers) { Restart(); }

    void Restart() {
        // Replacing the world frees all that the old one held, so the bodies must be dismantled
        // before a restart.
        world.emplace(b2Vec2_zero);
        // The sub-steps of continuous collision can throw a wedged body clean through what holds it. The
        // fixed step is short enough without them.
        world->SetContinuousPhysics(false);
        world->SetContactFilter(this);
        world->SetContactListener(this);
    }

    Contacts contacts;
    std::optional<b2World> world;

private:
    // Takes the place of Box2D's own filter, so the category and mask bits of fixtures play no
    // part.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        return _layers.Meet(Body::Of(*first).Layer(), Body::Of(*second).Layer());
    }

    void BeginContact(b2Contact* contact) override {
        contacts.PiecesMet(Body::Of(*contact->GetFixtureA()), Body::Of(*contact->GetFixtureB()));
    }

    void EndContact(b2Contact* contact) override {
        contacts.PiecesParted(Body::Of(*contact->GetFixtureA()), Body::Of(*contact->GetFixtureB()));
    }

    const Layers& _layers;
};

Physics::Physics() : _solver(std::make_unique<Solver>(layers)) {}

// Defined here, where `Solver` and `Body` are complete types, as `std::unique_ptr` needs in order
// to delete them.
Physics::~Physics() = default;

void Physics::Step() {
    TakeInChanges();

    // Set before every step, since the game may change it and a restarted world begins with none.
    _solver->world->SetGravity({gravity.x, gravity.y});
    _solver->world->Step(Time::kFixedStep.count(), kVelocityIterations, kPositionIterations);
    for (const auto& body : _bodies) {
        body->RecordStep(lowestY);
    }

    _solver->contacts.Report();
    // Comes after the report, because the queued contacts hold plain pointers to bodies. A body
    // without a source stays until it has also left the simulation.
    std::erase_if(_bodies,
                  [](const auto& body) { return body->Source() == nullptr && !body->IsSimulated(); });
}

void Physics::Present(float fraction) {
    for (const auto& body : _bodies) {
        body->Present(fraction);
    }
}

void Physics::BeginPreparing() {
    _unprepared.clear();
    for (const auto& body : _bodies) {
        if (body->IsOutdated() && body->LacksShape()) {
            _unprepared.push_back(body.get());
        }
    }
    // The workers read `_unprepared` through `_makeShapes`, so the list must stay as it is until
    // they finish.
    _workers.Begin(_unprepared.size(), _makeShapes);
}

void Physics::ShapeMaker::operator()(std::size_t i) const {
    bodies[i]->PrepareShape();
}

Body& Physics::Add(Collider& collider) {
    // While time stands still no step clears away the bodies that were never built.
    std::erase_if(_bodies,
                  [](const auto& body) { return body->Source() == nullptr && !body->WasEverBuilt(); });
    // Each body has its own allocation, so the reference survives the growth of the list.
    return *_bodies.emplace_back(std::make_unique<Body>(collider, layers));
}

void Physics::TakeInChanges() {
    bool anyAwaitsBuild = false;
    for (const auto& body : _bodies) {
        RunGuarded([&] { body->Synchronise(); });
        anyAwaitsBuild = anyAwaitsBuild || body->AwaitsBuild();
    }
    if (!anyAwaitsBuild) {
        return;
    }
    if (IsRepopulating()) {
        for (const auto& body : _bodies) {
            if (body->IsSimulated()) {
                body->Dismantle();
            }
        }
        _solver->Restart();
    }
    // Gathered only after a restart, so that dismantled bodies which now await a build are taken
    // in too, in the order of `_bodies`.
    _arriving.clear();
    _unprepared.clear();
    for (const auto& body : _bodies) {
        if (body->AwaitsBuild()) {
            _arriving.push_back(body.get());
            if (body->LacksShape()) {
                _unprepared.push_back(body.get());
            }
        }
    }
    // A few at once, for a level's many new ones.
    _workers.ForEach(_unprepared.size(), _makeShapes);
    for (Body* body : _arriving) {
        if (body->AwaitsBuild()) {
            RunGuarded([&] { body->Build(*_solver->world); });
        }
    }
}

// True when a dynamic body waits and none is simulated yet. With forty static bodies in the world
// and one dynamic body arriving, the world is emptied and restarted; when a second dynamic body
// arrives while the first is still simulated, it simply joins.
bool Physics::IsRepopulating() const {
    const auto isArriving = [](const auto& body) { return body->IsDynamic() && body->AwaitsBuild(); };
    const auto isMoving = [](const auto& body) { return body->IsDynamic() && body->IsSimulated(); };
    return std::ranges::any_of(_bodies, isArriving) && std::ranges::none_of(_bodies, isMoving);
}

} // namespace engine
