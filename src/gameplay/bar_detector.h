#pragma once

#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

/// The trigger below the play area. A bar that enters it has fallen off the board.
class BarDetector : public engine::Component {
public:
    engine::Ref<engine::Collider> hitBox;

    /// Raised with whatever enters, bar or not.
    engine::Event<engine::GameObject&> onBarCrossed;

private:
    void OnTriggerEnter(engine::GameObject& other) override { onBarCrossed.Raise(other); }
};
