/*
 * Draws a canvas by walking the hierarchy below it, and ties its input to its being enabled.
 * Placement and tint are passed down by value, so a fade or a press reaches the whole subtree but
 * no siblings.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

constexpr Affine kPressedShape{.xAxis = {0.94F, 0}, .yAxis = {0, 0.94F}};
constexpr Color kPressedTint{0.86F, 0.86F, 0.86F};

void DrawSubtree(DrawList& list, const GameObject& object, Affine placement, Color tint) {
    if (const auto* group = object.FindComponent<CanvasGroup>()) {
        tint = tint.Faded(group->Alpha());
    }
    if (const auto* button = object.FindComponent<Button>(); button != nullptr && button->IsPressed()) {
        // Applied on the right, so the button shrinks about its own origin: a point 10 units away
        // is drawn at 9.4.
        placement = placement * kPressedShape;
        tint = tint * kPressedTint;
    }
    // A graphic that is not running is skipped, but its children are still visited.
    if (const auto* graphic = object.FindComponent<Graphic>(); graphic != nullptr && graphic->IsRunning()) {
        const RectTransform::Bounds bounds = graphic->Rect().LocalBounds();
        graphic->Draw(list,
                      {placement * Affine{.origin = bounds.centre}, bounds.size, graphic->color * tint});
    }
    for (const GameObject* child : object.Children()) {
        if (Canvas::Includes(*child)) {
            DrawSubtree(list, *child, placement * child->LocalToParent(), tint);
        }
    }
}

bool IsBelowCanvas(const GameObject& object) {
    // The search starts at the parent, so a canvas does not count as being below itself.
    const GameObject* parent = object.Parent();
    return parent != nullptr && (parent->FindComponent<Canvas>() != nullptr || IsBelowCanvas(*parent));
}

} // namespace

bool Canvas::Includes(const GameObject& child) {
    // A nested canvas is left out because it draws its subtree through its own `Draw`.
    return child.Active() && child.FindComponent<Canvas>() == nullptr;
}

void Canvas::Draw(DrawList& list) const {
    DrawSubtree(list, Owner(), Owner().LocalToWorld(), {});
}

void Canvas::Awake() {
    // A nested canvas already inherits the scale of the one above, and a second one would shrink
    // it again.
    if (!IsBelowCanvas(Owner())) {
        Owner().SetLocalScale(glm::vec2(1 / kPixelsPerUnit));
    }
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    PointerRouter::Instance().Add(*this);
    if (capturesInput) {
        _capture = Input::Instance().Capture();
    }
}

void Canvas::OnDisable() {
    _capture.reset();
    PointerRouter::Instance().Remove(*this);
    Drawable::OnDisable();
}

} // namespace engine
