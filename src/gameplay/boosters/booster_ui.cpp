/*
 * Swaps the booster buttons for an instruction overlay while a booster is armed, driven by two
 * events.
 */
#include "gameplay/boosters/booster_ui.h"

#include "core/event_bus.h"
#include "core/visibility.h"
#include "gameplay/boosters/boosters.h"

void BoosterUI::Start() {
    EventBus::Register(EventId::ActivateBooster, {this, &BoosterUI::OnBoosterActivated});
    EventBus::Register(EventId::DeActivateBooster, {this, &BoosterUI::OnBoosterDeActivated});
}

void BoosterUI::OnBoosterActivated(const std::any& payload) const {
    Extension::Show(*uiCover);
    Extension::Hide(*boosterHolder);
    // The payload must be a `BoosterType`, or the cast throws. Anything but `ScrewDriver` gets the
    // bomb's text and picture, so a further type needs its own case.
    const bool isScrewDriver = std::any_cast<BoosterType>(payload) == BoosterType::ScrewDriver;
    tutorialText->text = isScrewDriver ? "Tap a bolt to\nremove it" : "Tap an iron bar to\nremove it";
    boosterImage->sprite = isScrewDriver ? screw : bomb;
}

void BoosterUI::OnBoosterDeActivated(const std::any& /*payload*/) const {
    Extension::Hide(*uiCover);
    Extension::Show(*boosterHolder);
}
