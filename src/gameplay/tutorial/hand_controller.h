#pragma once

#include <glm/vec2.hpp>

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

enum class PointingDirection { TopLeft, TopRight, BottomLeft, BottomRight };

/// Moves the tutorial's hand to and fro towards a target, until it is hidden or given another.
/// Its object is on a canvas, with the fingertip at its position, and unmirrored it points to the top right.
class HandController : public engine::Component {
public:
    /// At the centre of a rectangle.
    void SetHandPointAt(const engine::RectTransform& referencePos, PointingDirection handDirection);

    /// At a point of the world.
    void SetHandPointAt(glm::vec2 position, PointingDirection handDirection);

private:
    void OnDisable() override;

    /// `offset` leads from the world point to the target, in canvas units.
    void PointAt(glm::vec2 position, glm::vec2 offset, PointingDirection handDirection);

    engine::Tween _currentTween;
};
