#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/game_object.h"

namespace engine {

/// The rectangle that an object of a `Canvas` takes up, in the object's own units.
class RectTransform : public Component {
public:
    explicit RectTransform(glm::vec2 size = {100, 100}) : size(size) {}

    glm::vec2 size;

    /// Where the object's position lies within the rectangle, from (0, 0) at the bottom left to (1, 1).
    glm::vec2 pivot{0.5F, 0.5F};

    /// Along such an axis the rectangle reaches from edge to edge of the screen, whatever the screen's shape.
    /// For unrotated objects.
    bool fillsViewWidth = false;
    bool fillsViewHeight = false;

    /// The place of the pivot in the parent's units.
    glm::vec2 AnchoredPosition() const { return Owner().LocalPosition(); }
    void SetAnchoredPosition(glm::vec2 position) const { Owner().SetLocalPosition(position); }

    struct Bounds {
        glm::vec2 centre;
        glm::vec2 size;
    };
    Bounds LocalBounds() const;

    glm::vec2 WorldCentre() const { return Owner().TransformPoint(LocalBounds().centre); }

    /// An object that is scaled to nothing contains no point.
    bool Contains(glm::vec2 worldPoint) const;
};

} // namespace engine
