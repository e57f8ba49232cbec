#pragma once

#include <glm/vec2.hpp>

#include "engine/base/latch.h"
#include "engine/render/drawable.h"
#include "engine/scene/game_object.h"

namespace engine {

/// The root of a user interface. It scales its object so that a unit below it is a design pixel: the default
/// view is then `kSize`, centred on the origin, y up. World positions hold across it like across any object.
///
/// It draws the `Graphic`s below it in the order of the hierarchy, all at its own sorting order, and the
/// pointer meets them in the reverse order. A canvas below another keeps its own order and its parent's
/// units.
class Canvas : public Drawable {
public:
    static constexpr glm::vec2 kSize{540, 960};

    explicit Canvas(int sortingOrder = 0) { SetSortingOrder(sortingOrder); }

    /// While it runs, neither the canvases behind it nor the game see any touch. Set it before it runs.
    bool capturesInput = false;

    /// Whether a child of one of a canvas's objects is shown as part of that canvas.
    static bool Includes(const GameObject& child);

    void Draw(DrawList& list) const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Hold _capture;
};

} // namespace engine
