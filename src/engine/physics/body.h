#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

/// The solver's side of one collider, from its enabling until the step after its disabling. Internal to
/// `Physics`.
class Body {
public:
    Body(Collider& collider, const Layers& layers);

    static Body& Of(b2Fixture& fixture);

    /// Null once the collider has stopped running.
    const Collider* Source() const { return _collider; }
    GameObject* Owner() const { return _owner.Get(); }
    int Layer() const { return _layer; }
    bool IsTrigger() const { return _isTrigger; }

    bool IsSimulated() const { return _solverBody != nullptr; }
    bool WasEverBuilt() const { return _wasEverBuilt; }
    bool IsDynamic() const { return _isDynamic; }
    bool AwaitsBuild() const { return _awaitsBuild; }

    /// @name What the collider reports.
    /// @{
    void Invalidate() {
        _isOutdated = true;
        _prepared.reset();
    }
    void Abandon();
    /// @}

    /// Takes in what the game has changed. Anything but a move or a push leaves it awaiting a build.
    void Synchronise();

    /// Whether the game has changed the collider since the body was built, as it has a new one's.
    bool IsOutdated() const { return _isOutdated; }

    /// Makes ahead, on any thread, the shape that the next `Build` needs, so that the shapes of many bodies
    /// can be made at once: a polygon's convex pieces take longer than all else that building does. For a
    /// body that `LacksShape`.
    void PrepareShape();
    /// Whether `PrepareShape` has something to make: one it made before is kept for the same scale.
    bool LacksShape() const;

    /// Enters the simulation. Throws for an unusable shape or placement, and then stays out until the next
    /// change.
    void Build(b2World& world);

    /// Leaves the simulation, to be built again.
    void Dismantle();

    /// Notes where a step has taken it. Below `lowestY` it leaves the simulation until the game moves it.
    void RecordStep(float lowestY);

    /// Places the object `fraction` of the way through the last step.
    void Present(float fraction);

private:
    struct Pose {
        glm::vec2 centre{0, 0}; ///< Of mass.
        float angle = 0;        ///< Radians.

        bool operator==(const Pose&) const = default;
    };

    /// Whether an object with this rigidbody, or with none, is moved by the solver.
    static bool MakesDynamic(const Rigidbody* rigidbody) {
        return rigidbody != nullptr && rigidbody->Type() == BodyType::Dynamic;
    }
    bool WantsDynamic() const { return MakesDynamic(_rigidbody); }
    /// Whether it enters the solver: a static body only when something can meet it on its layer.
    bool TakesPart(bool isDynamic, int layer) const { return isDynamic || _layers.MeetsAny(layer); }
    void TakeOverPlacement();
    void FollowObject();
    void ApplyDisturbance();
    void AddFixtures(const Collider::Shape& shape);
    void WakeNeighbours() const;
    void Leave();
    bool HasStrayed() const;
    Collider::Shape TakeShape();

    Collider* _collider;
    Ref<GameObject> _owner;
    Rigidbody* _rigidbody = nullptr;
    const Layers& _layers;
    b2Body* _solverBody = nullptr; ///< Its origin is the centre of mass.

    bool _isOutdated = true;
    bool _awaitsBuild = false;
    bool _wasEverBuilt = false;

    /// @name What it was built from.
    /// @{
    bool _isDynamic = false;
    bool _isTrigger = false;
    int _layer = 0;
    glm::vec2 _scale{1, 1};
    std::uint64_t _revision = 0;
    /// @}

    glm::vec2 _centreOffset{0, 0}; ///< From the object's origin, before rotation.
    float _reach = 0;              ///< From the centre of mass to the furthest point.

    /// What `PrepareShape` made. The collider drops it when it changes.
    struct Prepared {
        glm::vec2 scale;
        Collider::Shape shape;
        std::exception_ptr error; ///< What making the shape threw.
    };
    std::optional<Prepared> _prepared;

    Pose _previous;
    Pose _current;
    Pose _shown;
    bool _isShownAtRest = false;
};

} // namespace engine
