#pragma once

#include "gameplay/pieces/play_bar.h"

/// Rides a bar, and blows the screws out of the first other bar that this one touches.
class BombOnBar : public Poolable {
public:
    /// `localPos` is in the bar's frame.
    void SetUp(PlayBar& bar, glm::vec2 localPos);

    /// Stands it upright again.
    void ResetToOriginal() override { Owner().SetRotation(0); }

private:
    void OnCollision(engine::GameObject& other);

    engine::Ref<PlayBar> _bar;
};
