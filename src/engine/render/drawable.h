#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that is drawn while it runs. A higher sorting order is in front; within one order, what comes
/// later in the hierarchy is in front.
class Drawable : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// Called once a frame when there is a display. It must not change the scene.
    virtual void Draw(DrawList& list) const = 0;

    /// Draws what lies behind everything of the same sorting order.
    virtual void DrawShadow(DrawList& /*list*/) const {}

    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
};

} // namespace engine
