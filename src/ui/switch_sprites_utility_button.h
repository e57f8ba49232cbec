#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/utility_button.h"

/// A setting's toggle, drawn as a groove with a knob and the word "ON" or "OFF" on the side that the knob
/// leaves free.
class SwitchSpritesUtilityButton final : public UtilityButton {
public:
    engine::SharedSprite toggleOn;
    engine::SharedSprite toggleOff;
    engine::Ref<engine::Image> renderImage;
    engine::Ref<engine::Text> displayText;

    engine::Ref<engine::Image> pinRender;
    engine::SharedSprite pinOn;
    engine::SharedSprite pinOff;
    glm::vec2 posOn{0, 0};
    glm::vec2 posOff{0, 0};

private:
    void UpdateButtonImage(bool isOn) override;
};
