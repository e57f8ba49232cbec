#pragma once

#include "core/visibility.h"

/// A developer's control, which keeps itself from players.
class GameplayUIToggleButton : public engine::Component {
private:
    void Start() override { Extension::Hide(*this); }
};
