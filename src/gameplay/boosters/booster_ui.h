#pragma once

#include <any>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// While a booster is armed, replaces the booster buttons with an overlay that says what to tap.
class BoosterUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> uiCover;
    engine::Ref<engine::GameObject> boosterHolder;

    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::Image> boosterImage;
    engine::SharedSprite screw;
    engine::SharedSprite bomb;

private:
    void Start() override;
    void OnBoosterActivated(const std::any& payload) const;
    void OnBoosterDeActivated(const std::any& payload) const;
};
