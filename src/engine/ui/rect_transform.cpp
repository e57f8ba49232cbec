/*
 * Works out the object's rectangle in its own units and tests world points against it. Contains
 * uses LocalBounds, so hits follow the view-filling axes too.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/render/camera.h"

namespace engine {

RectTransform::Bounds RectTransform::LocalBounds() const {
    // Pivot (0, 0) with size (100, 40) puts the centre at (50, 20).
    Bounds bounds{(0.5F - pivot) * size, size};
    if (!fillsViewWidth && !fillsViewHeight) {
        return bounds;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return bounds;
    }
    const glm::vec2 viewCentre = camera->Owner().Position();
    const glm::vec2 centre = Owner().InverseTransformPoint(viewCentre);
    // Subtracting the mapped centre leaves a pure extent, which a mirrored scale makes negative,
    // hence the `abs` below.
    const glm::vec2 extent = Owner().InverseTransformPoint(viewCentre + camera->VisibleSize()) - centre;
    if (fillsViewWidth) {
        bounds.centre.x = centre.x;
        bounds.size.x = std::abs(extent.x);
    }
    if (fillsViewHeight) {
        bounds.centre.y = centre.y;
        bounds.size.y = std::abs(extent.y);
    }
    return bounds;
}

bool RectTransform::Contains(glm::vec2 worldPoint) const {
    const Affine toWorld = Owner().LocalToWorld();
    // A zero determinant leaves no inverse to map the point with.
    if (toWorld.Determinant() == 0) {
        return false;
    }
    const Bounds bounds = LocalBounds();
    const glm::vec2 offset = toWorld.InversePoint(worldPoint) - bounds.centre;
    return std::abs(offset.x) <= bounds.size.x / 2 && std::abs(offset.y) <= bounds.size.y / 2;
}

} // namespace engine
