/*
 * Builds the settings popup: a panel with one row each for music, sound and vibration. A row joins
 * an icon, a label and a toggle, and its `Setting` tells the toggle which option it stands for.
 * The label and the title are created empty and carry a key for `LocalizeHelper` instead of a
 * text.
 */
#include "app/screens/screens.h"
#include "app/screens/widgets.h"
#include "engine/base/enum_name.h"
#include "ui/localization/localize_helper.h"
#include "ui/switch_sprites_utility_button.h"
#include "ui/ui_controller.h"

namespace app {
namespace {

using engine::GameObject;
using Setting = UtilityButton::ButtonType;

void Localize(engine::Text& label, const std::string& key) {
    label.Owner().AddComponent<LocalizeHelper>().Key = key;
}

void AddToggle(GameObject& parent, Setting setting, glm::vec2 position) {
    engine::Image& groove = AddImage(parent, "ui/toggle_on", position);
    GameObject& object = groove.Owner();
    object.SetName(engine::EnumName(setting));
    object.AddComponent<engine::Button>();

    auto& toggle = object.AddComponent<SwitchSpritesUtilityButton>();
    toggle.type = setting;
    toggle.renderImage = groove;
    // The groove and the knob are created with their "on" sprites, so those are taken from the
    // images, and only the "off" ones are loaded separately.
    toggle.toggleOn = groove.sprite;
    toggle.toggleOff = engine::Sprite::Load("ui/toggle_off");
    toggle.displayText = AddCaption(object, "", {0, 0}, 78, theme::kSmallFont);
    toggle.pinRender = AddImage(object, "ui/knob_on", {0, 0});
    toggle.pinOn = toggle.pinRender->sprite;
    toggle.pinOff = engine::Sprite::Load("ui/knob_off");
    // The knob's two resting places, relative to the middle of the groove.
    toggle.posOn = {30, -1};
    toggle.posOff = {-30, -1};
}

void AddRow(GameObject& panel, Setting setting, const std::string& key, const std::string& icon, float y) {
    GameObject& row = AddTile(panel, {0, y}, {364, 74}, theme::kWell).Owner();
    AddImage(row, icon, {-146, 0}).color = theme::kInk;
    engine::Text& label = AddLabel(row, "", {-32, 0}, 166);
    label.alignment = engine::TextAlignment::Left;
    Localize(label, key);
    AddToggle(row, setting, {115, 0});
}

} // namespace

void BuildSettingsPopup(GameObject& canvas, UIController& ui) {
    ui.settingHolder = AddDimmer(canvas, "Settings");
    const Panel panel = AddPanel(*ui.settingHolder, "", 350);
    Localize(panel.title, "settings");
    // The rows are 88 apart and 74 high, which leaves 14 between them. A further row would need a
    // taller panel.
    AddRow(panel.body, Setting::Music, "music", "ui/icon_music", 78);
    AddRow(panel.body, Setting::Sound, "sound", "ui/icon_sound", -10);
    AddRow(panel.body, Setting::Vibrate, "vibration", "ui/icon_vibrate", -98);
    ui.settingPopup = panel.body;
    ui.closeSetting = AddCloseButton(panel);
}

} // namespace app
