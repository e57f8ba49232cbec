#pragma once

#include "engine/base/seconds.h"
#include "engine/ui/button.h"

/// An invisible button that opens the developer panel when it is tapped five times within two seconds of game
/// time.
class CheatButton : public engine::Component {
public:
    engine::Ref<engine::Button> cheatBtn;

    /// Counts a tap.
    void StartCheat();

private:
    void Start() override;
    void Update() override;

    int count = 0;
    bool isClicking = false;
    engine::Seconds time{0}; ///< What is left of the two seconds.
};
