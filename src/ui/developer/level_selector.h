#pragma once

#include "core/visibility.h"
#include "engine/ui/button.h"

/// A developer's way to pick a level, which keeps itself from players.
class LevelSelector : public engine::Component {
public:
    engine::Ref<engine::Button> openSelectorButton;
    engine::Ref<engine::GameObject> popup;

private:
    void Start() override {
        Extension::Hide(*popup);
        Extension::Hide(*openSelectorButton);
    }
};
