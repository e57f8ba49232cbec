#pragma once

#include <limits>
#include <utility>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Stretches a sprite over all that the main camera sees, behind everything else.
class Backdrop : public Drawable {
public:
    explicit Backdrop(SharedSprite sprite) : _sprite(std::move(sprite)) {
        SetSortingOrder(std::numeric_limits<int>::min());
    }

    void Draw(DrawList& list) const override;

private:
    SharedSprite _sprite;
};

} // namespace engine
