/*
 * Keeps a placement relative to a parent and works out world values by walking up the chain of
 * parents on each call. Setters store the angles and scale, `RebuildAxes` turns them into the axes
 * of `_local`, and `Touch` stamps the change.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Shared by all transforms, so the newest change has the highest stamp and raises the maximum that
// `Revision` finds along its chain.
std::uint64_t latestRevision = 0;

/// A flattened parent says nothing about its child's scale, so the child keeps `fallback`.
float RelativeScale(float world, float parent, float fallback) {
    return parent == 0 ? fallback : world / parent;
}

} // namespace

void Transform::SetLocalPosition(glm::vec2 position) {
    _local.origin = position;
    Touch();
}

void Transform::SetLocalRotation(float degrees) {
    _rotation = degrees;
    RebuildAxes();
}

void Transform::SetLocalTilt(glm::vec2 degrees) {
    _tilt = degrees;
    RebuildAxes();
}

void Transform::SetLocalScale(glm::vec2 scale) {
    _scale = scale;
    RebuildAxes();
}

void Transform::SetPosition(glm::vec2 position) {
    SetLocalPosition(_above ? _above->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    return _above ? _above->Rotation() + _rotation : _rotation;
}

// A world rotation of 90 under a parent at 30 is stored as 60.
void Transform::SetRotation(float degrees) {
    SetLocalRotation(_above ? degrees - _above->Rotation() : degrees);
}

glm::vec2 Transform::Scale() const {
    return _above ? _above->Scale() * _scale : _scale;
}

Affine Transform::LocalToWorld() const {
    return _above ? _above->LocalToWorld() * _local : _local;
}

std::uint64_t Transform::Revision() const {
    return _above ? std::max(_above->Revision(), _revision) : _revision;
}

void Transform::AttachTo(const Transform* parent, bool keepWorldPlacement) {
    // Read before `_above` changes, since all three go through the old parent.
    const glm::vec2 position = Position();
    const float rotation = Rotation();
    const glm::vec2 scale = Scale();
    _above = parent;
    // Needed even when no local value changes, as the new chain's stamps may be lower than the old
    // one's.
    Touch();
    if (keepWorldPlacement) {
        const glm::vec2 parentScale = parent ? parent->Scale() : glm::vec2(1);
        // A world scale of 2 under a parent of 0.5 becomes 4. The axes follow when `SetRotation`
        // rebuilds them.
        _scale = {RelativeScale(scale.x, parentScale.x, _scale.x),
                  RelativeScale(scale.y, parentScale.y, _scale.y)};
        SetRotation(rotation);
        SetPosition(position);
    }
}

void Transform::RebuildAxes() {
    const float cosine = std::cos(glm::radians(_rotation));
    const float sine = std::sin(glm::radians(_rotation));
    glm::vec2 extent = _scale;
    if (_tilt != glm::vec2(0)) {
        // The components are swapped because a turn about x shortens y: a tilt of {60, 0} halves
        // the height.
        extent *= glm::cos(glm::radians(glm::vec2(_tilt.y, _tilt.x)));
    }
    _local.xAxis = glm::vec2(cosine, sine) * extent.x;
    _local.yAxis = glm::vec2(-sine, cosine) * extent.y;
    Touch();
}

void Transform::Touch() {
    _revision = ++latestRevision;
}

} // namespace engine
