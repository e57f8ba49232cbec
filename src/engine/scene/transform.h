#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/base/affine.h"

namespace engine {

/// The placement of a `GameObject`: scaled, then rotated, then moved, relative to its parent.
/// The y axis points up; angles are degrees, counter-clockwise.
class Transform {
public:
    glm::vec2 LocalPosition() const { return _local.origin; }
    void SetLocalPosition(glm::vec2 position);

    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);

    /// Turns about the x and y axes, which a flat view shows as foreshortening.
    glm::vec2 LocalTilt() const { return _tilt; }
    void SetLocalTilt(glm::vec2 degrees);

    /// A negative component mirrors.
    glm::vec2 LocalScale() const { return _scale; }
    void SetLocalScale(glm::vec2 scale);

    glm::vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(glm::vec2 position);

    /// The sum of the local rotations from the root down.
    float Rotation() const;
    void SetRotation(float degrees);

    /// The product of the local scales from the root down.
    glm::vec2 Scale() const;

    const Affine& LocalToParent() const { return _local; }
    Affine LocalToWorld() const;
    glm::vec2 TransformPoint(glm::vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    glm::vec2 InverseTransformPoint(glm::vec2 worldPoint) const {
        return LocalToWorld().InversePoint(worldPoint);
    }

    /// Grows whenever this transform or one above it is set, so that a follower can tell by one comparison.
    std::uint64_t Revision() const;

protected:
    Transform() = default;
    ~Transform() = default;

    void AttachTo(const Transform* parent, bool keepWorldPlacement);

private:
    void RebuildAxes();
    void Touch();

    const Transform* _above = nullptr;
    Affine _local;
    float _rotation = 0;
    glm::vec2 _tilt{0, 0};
    glm::vec2 _scale{1, 1};
    std::uint64_t _revision = 0;
};

} // namespace engine
