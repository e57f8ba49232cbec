#pragma once

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

/// The picture of one hole: a see-through cut with a rim in a bar, a dark pit in the board.
class HoleMask : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> render;
    engine::Ref<engine::SpriteMask> mask;
    engine::SharedSprite rim;
    engine::SharedSprite pit;

    /// Draws the hole at `order` and cuts sprites of that order only. Order 0 is the board's.
    void SetSortingOrder(int order) const;
};
