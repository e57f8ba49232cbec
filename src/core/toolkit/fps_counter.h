#pragma once

#include "engine/base/seconds.h"
#include "engine/render/drawable.h"

/// Writes the smoothed frame time in the top left corner of the screen, over everything else.
class FPS_Counter : public engine::Drawable {
public:
    FPS_Counter();

    void Draw(engine::DrawList& list) const override;

private:
    void Update() override;

    engine::Seconds _deltaTime{0};
};
