/*
 * Keeps a booster's button in step with its stock and lock, and decides what a click does.
 * UpdateDisplay copies the stock into `_count`, which the click and the deduction read, so it must
 * run after each change of the stock. Events trigger that refresh, and clicks go on to the booster
 * controller or the UI screens.
 */
#include "gameplay/boosters/booster_button.h"

#include <utility>

#include <fmt/core.h>

#include "core/button_clicks.h"
#include "core/event_bus.h"
#include "engine/base/enum_name.h"
#include "engine/scene/world.h"
#include "gameplay/game_controller.h"
#include "ui/ui_controller.h"

void BoosterButton::Awake() {
    // UpdateDisplay uses this reference, so it must be set before OnEnable first calls it.
    _boosterController = engine::World::Instance().FindComponent<BoosterController>();
    Extension::AddListener(Owner().GetComponent<engine::Button>(), {this, &BoosterButton::OnButtonClicked},
                           "booster", engine::EnumName(type));
}

void BoosterButton::OnEnable() {
    UpdateDisplay({});
}

void BoosterButton::Start() {
    EventBus::Register(EventId::UpdateBooster, {this, &BoosterButton::UpdateDisplay});
    EventBus::Register(EventId::StartLevel, {this, &BoosterButton::UpdateDisplay});
    EventBus::Register(EventId::DeActivateBooster, {this, &BoosterButton::OnBoosterDeActivate});
    // Lets OnDestroy remove the callbacks only if Start has added them.
    _isRegistered = true;
}

void BoosterButton::OnDestroy() {
    if (_isRegistered) {
        EventBus::RemoveCallback(EventId::UpdateBooster, {this, &BoosterButton::UpdateDisplay});
        EventBus::RemoveCallback(EventId::StartLevel, {this, &BoosterButton::UpdateDisplay});
        EventBus::RemoveCallback(EventId::DeActivateBooster, {this, &BoosterButton::OnBoosterDeActivate});
    }
}

void BoosterButton::UpdateDisplay(const std::any& /*payload*/) {
    _count = BoosterCount(type);
    const bool available = _boosterController->IsBoosterAvailable(type);
    lockObject->SetActive(!available);
    if (available) {
        countText->text = _count > 0 ? std::to_string(_count) : "+";
    }
}

void BoosterButton::OnBoosterDeActivate(const std::any& payload) {
    // The type must match the pair that FinishBooster pushes exactly, or the cast throws.
    const auto [booster, wasUsed] = std::any_cast<std::pair<BoosterType, bool>>(payload);
    // The event comes for either booster and for cancelled ones too: a stock of 3 drops to 2 only
    // when this type was used.
    if (booster == type && wasUsed) {
        SetBoosterCount(type, _count - 1);
        UpdateDisplay({});
    }
}

void BoosterButton::OnButtonClicked() const {
    // Keeps a second booster from being armed over the first.
    if (_boosterController->IsActivating()) {
        return;
    }
    UIController& screens = *GameController::Instance()->uiController;
    // Tested before the stock, so a booster that is owned but still locked cannot be armed.
    if (!_boosterController->IsBoosterAvailable(type)) {
        screens.OpenNotice(fmt::format("Unlock item at\nlevel {}", BoosterUnlockLevel(type)));
    } else if (_count > 0) {
        _boosterController->ActivateBooster(type);
    } else {
        screens.GetBoosterPopup(type, BoosterCoinPrice(type));
    }
}
