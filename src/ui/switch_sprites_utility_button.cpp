/*
 * Redraws the toggle for one state; groove, word, alignment and knob change together, so no part
 * shows the other state.
 */
#include "ui/switch_sprites_utility_button.h"

void SwitchSpritesUtilityButton::UpdateButtonImage(bool isOn) {
    renderImage->sprite = isOn ? toggleOn : toggleOff;
    displayText->text = isOn ? "ON" : "OFF";
    displayText->alignment = isOn ? engine::TextAlignment::Left : engine::TextAlignment::Right;
    pinRender->sprite = isOn ? pinOn : pinOff;
    pinRender->Rect().SetAnchoredPosition(isOn ? posOn : posOff);
}
