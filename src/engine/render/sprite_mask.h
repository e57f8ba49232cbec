#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// While it runs, cuts its shape out of each `SpriteRenderer` that has it below its `maskRoot` and whose
/// sorting order is above `backSortingOrder` and at most `frontSortingOrder`. The cut follows the mask's
/// position and scale but not its rotation. It is made once, so a mask is not meant to move on its sprite.
class SpriteMask : public Component {
public:
    SharedSprite sprite;
    int backSortingOrder = -1;
    int frontSortingOrder = 0;

    bool Covers(int sortingOrder) const {
        return sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder;
    }
};

} // namespace engine
