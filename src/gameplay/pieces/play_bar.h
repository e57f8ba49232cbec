#pragma once

#include <span>
#include <vector>

#include "core/poolable.h"
#include "engine/base/event.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/pieces/hole_mask.h"

/// A bar, or the board: a body with holes cut into its collider. Nothing joins it to a screw; it hangs on
/// whichever screws stand in its holes. Holes and outlines are in the bar's own frame.
class PlayBar : public Poolable {
public:
    static constexpr float HoleRadius = 0.45F;

    engine::Ref<engine::PolygonCollider> hitBox;
    engine::Ref<engine::Rigidbody> rb;
    /// At least one; more are cloned from the first, so that must come from a template.
    std::vector<engine::Ref<HoleMask>> holeRenders;
    bool ignoreWind = false;

    /// Raised with the other object of each contact that begins, screws included.
    engine::Event<engine::GameObject&> OnCollision;

    /// @name Setting a bar up, in this order.
    /// @{

    /// A static bar neither moves nor pushes.
    void SetStatic(bool isStatic) const;
    virtual void SetHoles(std::span<const glm::vec2> holes);
    /// Puts the bar there, at rest.
    void SetTransform(glm::vec2 position, float zRotation) const;
    /// Takes a drawing layer, and sets the physics layer and the picture to match.
    void SetLayer(int layerId);
    void SetFlip(bool flip) const;

    /// @}

    /// Lets the bar fall through everything but the detector, until `SetLayer` is called again.
    void FallClear() const;
    bool IsFallingClear() const;

    virtual void ChangeRenderLayer(int /*layer*/) {}
    virtual void SetRenderOrder(int order) = 0;
    void ResetToOriginal() override;

    const std::vector<glm::vec2>& Holes() const { return _holes; }
    const engine::Polygon& GetColliderPoints() const { return hitBox->Path(); }

    /// Degrees a second, counter-clockwise.
    float angularVelocity() const { return rb->AngularVelocity(); }

    bool IsPointInsideCollider(glm::vec2 pos) const { return hitBox->OverlapPoint(pos); }

    /// Whether the bar is in the way of a screw at this world point.
    bool IsHoleCovered(glm::vec2 holePos) const;

    void AddForce(glm::vec2 force) const { rb->AddForce(force); }

    /// A hole's circle, counter-clockwise from its leftmost or rightmost point and back: `pointCount` + 1
    /// points, the first set off by a hair so that no two are equal.
    static engine::Polygon GetHolePoints(glm::vec2 center, int pointCount, float holeRadius, bool startLeft);

    /// The x at which the line through the two ends has the height `y`.
    static float GetMiddlePointX(glm::vec2 end1, glm::vec2 end2, float y);

protected:
    /// Entry `layer` of a list that is not empty, or the nearest there is.
    static const engine::SharedSprite& SpriteOfLayer(const std::vector<engine::SharedSprite>& sprites,
                                                     int layer);

private:
    void OnCollisionEnter(engine::GameObject& other) override;
    void OnCollisionExit(engine::GameObject& other) override;
    void PlaceHoleRender(glm::vec2 pos);
    void StandStill() const;

    std::vector<glm::vec2> _holes;
};
