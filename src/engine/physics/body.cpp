/*
 * Mirrors one collider in the Box2D world and carries placement both ways. `Synchronise` compares
 * the object with what was last built and either moves the solver body or dismantles it; `Build`
 * then makes a new one, using a shape from `PrepareShape` if one fits. After a step `RecordStep`
 * stores the new pose, and `Present` blends the last two poses into the object. The object's
 * revision number tells the game's moves from those that `Present` makes itself.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <box2d/box2d.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/region.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// `ToSolver` fills the solver's fixed-size arrays without checking, so the bound is proved here.
static_assert(Region::kMostPieceCorners <= b2_maxPolygonVertices);

/// A body that has come to rest is drawn still until a point of it has moved this far, so that a nudge that
/// only rattles it in its seat neither shimmers nor costs a redraw.
constexpr float kRestTolerance = 0.025F;

b2Vec2 ToSolver(glm::vec2 vector) {
    return {vector.x, vector.y};
}

glm::vec2 FromSolver(b2Vec2 vector) {
    return {vector.x, vector.y};
}

glm::vec2 Rotate(glm::vec2 vector, float radians) {
    return FromSolver(b2Mul(b2Rot(radians), ToSolver(vector)));
}

// The limit is 2 * 1000 = 2000. A NaN component fails the comparison and so counts as out of
// range.
bool IsInRange(glm::vec2 vector) {
    return glm::length(vector) <= 2 * Collider::kLargestExtent;
}

// Fans the piece into triangles around its first corner. Each cross product is twice a triangle's
// area and each sum of edges three times its centroid, hence the 6. For (0,0), (3,0), (0,3) the
// moment is (27,27) and the area 4.5, which gives (1,1).
glm::vec2 CentroidOf(const Polygon& piece) {
    glm::vec2 moment(0);
    for (std::size_t i = 2; i < piece.size(); ++i) {
        const glm::vec2 first = piece[i - 1] - piece[0];
        const glm::vec2 second = piece[i] - piece[0];
        moment += Cross(first, second) * (first + second);
    }
    return piece[0] + moment / (6 * SignedArea(piece));
}

glm::vec2 CentreOfMass(const Collider::Shape& shape) {
    glm::vec2 moment(0);
    float area = 0;
    for (const Polygon& piece : shape.pieces) {
        moment += CentroidOf(piece) * SignedArea(piece);
        area += SignedArea(piece);
    }
    // A circle has no pieces and thus no area to divide by; its centre is the object's origin.
    return shape.pieces.empty() ? moment : moment / area;
}

float ReachOf(const Collider::Shape& shape, glm::vec2 centre) {
    float reach = shape.radius;
    for (const Polygon& piece : shape.pieces) {
        for (const glm::vec2 corner : piece) {
            reach = std::max(reach, glm::distance(corner, centre));
        }
    }
    return reach;
}

/// Filled in by hand: `b2PolygonShape::Set` would seek the hull again, and aborts when it dislikes the
/// result.
b2PolygonShape ToSolver(const Polygon& piece, glm::vec2 origin) {
    b2PolygonShape shape;
    shape.m_count = static_cast<int32>(piece.size());
    shape.m_centroid = ToSolver(CentroidOf(piece) - origin);
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const glm::vec2 along = glm::normalize(piece[(i + 1) % piece.size()] - piece[i]);
        shape.m_vertices[i] = ToSolver(piece[i] - origin);
        // Turns the edge clockwise by a right angle, which points outward when the corners run
        // counter-clockwise: a bottom edge along (1,0) gets the normal (0,-1).
        shape.m_normals[i] = {along.y, -along.x};
    }
    return shape;
}

/// Wakes the bodies that one layer can meet.
class Waker : public b2QueryCallback {
public:
    Waker(const Layers& layers, int layer) : _layers(layers), _layer(layer) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (_layers.Meet(_layer, Body::Of(*fixture).Layer())) {
            fixture->GetBody()->SetAwake(true);
        }
        // True continues the query; false would end it at this fixture.
        return true;
    }

private:
    const Layers& _layers;
    int _layer;
};

} // namespace

Body::Body(Collider& collider, const Layers& layers)
    : _collider(&collider), _owner(collider.Owner()), _layers(layers) {}

// Relies on the pointer that `AddFixtures` stored, so a body must keep its address while it has
// fixtures.
Body& Body::Of(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps user data as an integer.
    return *reinterpret_cast<Body*>(fixture.GetUserData().pointer);
}

// Leaves the solver body in place for the next `Synchronise` to remove. The build flag is cleared
// because `Build` needs a collider.
void Body::Abandon() {
    _collider = nullptr;
    _rigidbody = nullptr;
    _awaitsBuild = false;
}

void Body::Synchronise() {
    if (_collider == nullptr) {
        Leave();
        return;
    }
    const GameObject& object = _collider->Owner();
    const bool moved = object.Revision() != _revision;
    if (_isOutdated || object.Layer() != _layer || WantsDynamic() != _isDynamic ||
        (moved && (!IsSimulated() || object.Scale() != _scale))) {
        // Looked up before dismantling, which decides from it whether the body will be dynamic.
        _rigidbody = object.FindComponent<Rigidbody>();
        Dismantle();
    } else if (moved) {
        FollowObject();
    }
    ApplyDisturbance();
}

void Body::Dismantle() {
    // Comes while `_layer` and `_reach`, which `Build` overwrites, still describe the old body, so
    // the right neighbours wake.
    Leave();
    _isDynamic = WantsDynamic();
    _awaitsBuild = true;
}

void Body::PrepareShape() {
    const glm::vec2 scale = _collider->Owner().Scale();
    Prepared& prepared = _prepared.emplace(Prepared{.scale = scale});
    try {
        prepared.shape = _collider->ShapeAt(scale);
    } catch (...) {
        // Kept for `TakeShape` to rethrow during `Build`, since this may run on a thread where
        // nobody would catch it.
        prepared.error = std::current_exception();
    }
}

bool Body::LacksShape() const {
    if (_collider == nullptr) {
        return false;
    }
    const GameObject& object = _collider->Owner();
    const glm::vec2 scale = object.Scale();
    // A stored error counts as prepared too. A scale out of range needs no shape, as `Build`
    // refuses it without one.
    return TakesPart(MakesDynamic(object.FindComponent<Rigidbody>()), object.Layer()) && IsInRange(scale) &&
           !(_prepared && _prepared->scale == scale);
}

void Body::Build(b2World& world) {
    const GameObject& object = _collider->Owner();
    // The state is noted before anything can throw, so a failed build is not repeated until
    // `Synchronise` sees another change.
    _isOutdated = false;
    _awaitsBuild = false;
    _wasEverBuilt = true;
    _isTrigger = _collider->IsTrigger();
    _layer = object.Layer();
    _scale = object.Scale();
    _revision = object.Revision();
    if (!TakesPart(_isDynamic, _layer)) {
        return;
    }

    // An infinite radius makes the range check below throw, without asking the collider for a
    // shape at such a scale.
    const Collider::Shape shape = IsInRange(_scale) ? TakeShape() : Collider::Shape{INFINITY};
    _centreOffset = CentreOfMass(shape);
    _reach = ReachOf(shape, _centreOffset);
    if (!IsInRange({_reach, 0})) {
        throw std::out_of_range(fmt::format("The collider of '{}' is too large", object.Name()));
    }
    if (_reach < b2_linearSlop) {
        return;
    }
    // Needs the centre offset from above and sets the pose that the definition reads.
    TakeOverPlacement();

    b2BodyDef definition;
    definition.position = ToSolver(_current.centre);
    definition.angle = _current.angle;
    if (_isDynamic) {
        definition.type = b2_dynamicBody;
        definition.linearDamping = _rigidbody->material.linearDamping;
        definition.angularDamping = _rigidbody->material.angularDamping;
        // Makes `ApplyDisturbance` hand over the velocities kept in the rigidbody, so a rebuilt
        // body carries on at its former speed.
        _rigidbody->_disturbed = true;
    }
    _solverBody = world.CreateBody(&definition);
    AddFixtures(shape);
    ApplyDisturbance();
    WakeNeighbours();
}

Collider::Shape Body::TakeShape() {
    std::optional<Prepared> prepared = std::exchange(_prepared, std::nullopt);
    // A shape made for another scale is dropped and made again here.
    if (!prepared || prepared->scale != _scale) {
        return _collider->ShapeAt(_scale);
    }
    if (prepared->error) {
        std::rethrow_exception(prepared->error);
    }
    return std::move(prepared->shape);
}

void Body::RecordStep(float lowestY) {
    if (!_isDynamic || !IsSimulated()) {
        return;
    }
    _previous = _current;
    _current = {FromSolver(_solverBody->GetPosition()), _solverBody->GetAngle()};
    _rigidbody->_velocity = FromSolver(_solverBody->GetLinearVelocity());
    _rigidbody->_angularVelocity = glm::degrees(_solverBody->GetAngularVelocity());
    // Compares the highest point that the body could have: with a reach of 1 and a limit of -10, a
    // centre at -12 leaves and one at -10.5 stays.
    if (_current.centre.y + _reach < lowestY) {
        // With equal poses, `Present` settles on the last place instead of blending towards it.
        _previous = _current;
        Leave();
    }
}

void Body::Present(float fraction) {
    if (!_isDynamic || _collider == nullptr || _isOutdated || (_isShownAtRest && !HasStrayed())) {
        return;
    }
    GameObject& object = _collider->Owner();
    // The game has moved the object since, and writing the pose would undo that move.
    if (object.Revision() != _revision) {
        return;
    }
    _isShownAtRest = _previous == _current;
    const Pose pose{glm::mix(_previous.centre, _current.centre, fraction),
                    glm::mix(_previous.angle, _current.angle, fraction)};
    if (pose != _shown) {
        _shown = pose;
        object.SetRotation(glm::degrees(pose.angle));
        // Goes back from the centre of mass to the object's origin: with an offset of (1,0), a
        // quarter turn and a centre at (5,5), the object stands at (5,4).
        object.SetPosition(pose.centre - Rotate(_centreOffset, pose.angle));
        // Without this, `Synchronise` would take the blended pose for a move by the game and set
        // the solver body back to it.
        _revision = object.Revision();
    }
}

void Body::TakeOverPlacement() {
    const GameObject& object = _collider->Owner();
    _revision = object.Revision();
    if (!IsInRange(object.Position()) || !std::isfinite(object.Rotation())) {
        // Matters when coming from `FollowObject`, where the body is still in the solver.
        Leave();
        throw std::out_of_range(fmt::format("'{}' is placed outside the simulated world", object.Name()));
    }
    // Whole turns go before the conversion: 725 degrees become 5, and -370 become -10.
    const float angle = glm::radians(std::fmod(object.Rotation(), 360.0F));
    _current = {object.Position() + Rotate(_centreOffset, angle), angle};
    // Equal poses keep the object from sliding over from its old place.
    _previous = _current;
    _shown = _current;
    _isShownAtRest = false;
}

// Wakes neighbours twice: first around the old place, then around the new one.
void Body::FollowObject() {
    WakeNeighbours();
    TakeOverPlacement();
    _solverBody->SetTransform(ToSolver(_current.centre), _current.angle);
    _solverBody->SetAwake(true);
    WakeNeighbours();
}

void Body::ApplyDisturbance() {
    // While a build is pending the disturbance stays marked, and `Build` applies it.
    if (!_isDynamic || !_rigidbody->_disturbed || _awaitsBuild) {
        return;
    }
    // Taken out so that it pushes only once; a body outside the simulation loses it.
    const glm::vec2 force = std::exchange(_rigidbody->_force, {0, 0});
    _rigidbody->_disturbed = false;
    if (IsSimulated()) {
        _solverBody->SetLinearVelocity(ToSolver(_rigidbody->_velocity));
        _solverBody->SetAngularVelocity(glm::radians(_rigidbody->_angularVelocity));
        _solverBody->ApplyForceToCenter(ToSolver(force), true);
    }
}

void Body::AddFixtures(const Collider::Shape& shape) {
    // The fixtures get no density, or the solver would weigh them all again for each new one.
    b2FixtureDef fixture;
    fixture.friction = _collider->Friction();
    fixture.isSensor = _isTrigger;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    b2MassData total{.mass = 0, .center = {0, 0}, .I = 0};
    const auto add = [&](const b2Shape& part) {
        fixture.shape = &part;
        _solverBody->CreateFixture(&fixture);
        b2MassData mass{};
        // A static body may have no rigidbody to ask for a density.
        part.ComputeMass(&mass, _isDynamic ? _rigidbody->material.density : 0);
        total.mass += mass.mass;
        // Inertias simply add up, because each part gives its own about the body's origin, the
        // common centre of mass.
        total.I += mass.I;
    };

    if (shape.pieces.empty()) {
        b2CircleShape circle;
        circle.m_radius = shape.radius;
        add(circle);
    }
    for (const Polygon& piece : shape.pieces) {
        add(ToSolver(piece, _centreOffset));
    }
    _solverBody->SetMassData(&total);
}

/// The solver lets a body sleep on when something that it rests on, or that now overlaps it, changes.
void Body::WakeNeighbours() const {
    const b2Vec2 centre = _solverBody->GetPosition();
    // A square of this half-width covers the body at any angle.
    const b2Vec2 reach(_reach, _reach);
    Waker waker(_layers, _layer);
    _solverBody->GetWorld()->QueryAABB(&waker, {centre - reach, centre + reach});
}

void Body::Leave() {
    if (IsSimulated()) {
        // The query reads the position and the world from the solver body, so it has to come
        // before the destruction.
        WakeNeighbours();
        _solverBody->GetWorld()->DestroyBody(_solverBody);
        _solverBody = nullptr;
    }
}

bool Body::HasStrayed() const {
    // Angle times reach is the arc that the furthest point travels: a shift of 0.01 and a turn of
    // 0.02 add up to 0.03 at a reach of 1, which is enough, but to 0.02 at a reach of 0.5.
    return glm::distance(_current.centre, _shown.centre) + std::abs(_current.angle - _shown.angle) * _reach >
           kRestTolerance;
}

} // namespace engine
