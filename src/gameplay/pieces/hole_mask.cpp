/*
 * Picks a hole's sprite, drawing order and mask range from one number, so a hole moves between
 * board and bar by a single call.
 */
#include "gameplay/pieces/hole_mask.h"

void HoleMask::SetSortingOrder(int order) const {
    const bool isInBoard = order == 0;
    render->sprite = isInBoard ? pit : rim;
    render->SetSortingOrder(order);
    mask->SetEnabled(!isInBoard);
    mask->frontSortingOrder = order;
    mask->backSortingOrder = order - 1;
}
