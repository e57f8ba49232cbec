#pragma once

#include <glm/geometric.hpp>

#include "gameplay/pieces/play_bar.h"

/// A marker over a board hole that offers a rewarded ad when tapped. It never blocks its hole.
class RewardedHole : public Poolable {
public:
    bool IsTouched(glm::vec2 pos) const {
        return glm::distance(pos, Owner().Position()) <= PlayBar::HoleRadius;
    }
};
