/*
 * Switches music, sound or vibration when the button is clicked, storing the choice and applying
 * it at once. The button's type picks a row of a table that pairs the stored setting's getter with
 * the function that changes it. Start reads the getter once, and from then on each click flips the
 * button's own copy.
 */
#include "ui/utility_button.h"

#include <array>

#include "core/button_clicks.h"
#include "data/db_controller.h"
#include "engine/base/enum_name.h"
#include "ui/sound/service_controller.h"

namespace {

void SwitchMusic(bool on) {
    DBController::Instance()->SetMusic(on);
    ServiceController::Instance()->SetMusic(on);
}

void SwitchSound(bool on) {
    DBController::Instance()->SetSound(on);
    if (!on) {
        ServiceController::Instance()->StopAllSoundFxs();
    }
}

void SwitchVibration(bool on) {
    DBController::Instance()->SetVibrate(on);
    if (on) {
        ServiceController::Vibrate();
    }
}

struct Setting {
    bool (DBController::*isOn)() const;
    void (*switchTo)(bool on);
};

/// By `ButtonType`.
constexpr std::array<Setting, 3> kSettings{{
    {&DBController::Music, SwitchMusic},
    {&DBController::Sound, SwitchSound},
    {&DBController::Vibrate, SwitchVibration},
}};

const Setting& SettingOf(UtilityButton::ButtonType type) {
    // The enumerators' order must match the rows; a type beyond the third makes at() throw.
    return kSettings.at(static_cast<std::size_t>(type));
}

} // namespace

void UtilityButton::Start() {
    ButtonCallBack::AddListener(Owner().GetComponent<engine::Button>(),
                                {this, &UtilityButton::OnButtonClicked});
    ExtraInit();
    _isOn = (*DBController::Instance().*SettingOf(type).isOn)();
    UpdateButtonImage(_isOn);
}

void UtilityButton::OnButtonClicked() {
    // Sent before the flip, so it names the state being switched to: a click while on reports
    // "off".
    Extension::TrackEvent(engine::EnumName(type), _isOn ? "off" : "on");
    _isOn = !_isOn;
    SettingOf(type).switchTo(_isOn);
    UpdateButtonImage(_isOn);
}
