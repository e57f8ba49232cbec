/*
 * Builds the developers' cheat window and the controls on the game's canvas that lead to it.
 * Registering only stores a template: the window's objects come into being when that template is
 * instantiated, and the access code reaches `CheatPopup` through the builder's capture. The
 * builder fills the popup's fields with the widgets it makes, so the popup needs no lookup by
 * name.
 */
#include "app/screens/developer_panel.h"

#include "app/screens/widgets.h"
#include "engine/io/resources.h"
#include "ui/developer/cheat_button.h"
#include "ui/developer/cheat_popup.h"
#include "ui/developer/gameplay_ui_toggle_button.h"
#include "ui/developer/level_selector.h"
#include "ui/windows/screen_ids.h"

namespace app {
namespace {

using engine::GameObject;

struct ActionRow {
    engine::InputField& field;
    engine::Button& button;
};

ActionRow AddActionRow(GameObject& body, const std::string& subject, const std::string& verb, float y) {
    engine::InputField& field = AddInputField(body, subject + "Field", subject, {-65, y}, 210);
    engine::Button& button = AddButton(body, verb, ButtonKind::Blue, {112, y}, {116, 58});
    AddCaption(button.Owner(), verb, {0, 2}, 96, theme::kBodyFont);
    return {field, button};
}

// The tile spans y from -52 - 82 = -134 to -52 + 82 = 30. It therefore covers both action rows,
// centred at -14 and -90, and leaves the code field at 76 free.
engine::Button& AddCover(GameObject& body) {
    GameObject& cover = AddTile(body, {0, -52}, {360, 164}, theme::kWell).Owner();
    cover.SetName("Cover");
    AddImage(cover, "ui/padlock", {0, 20}, engine::Sprite::Load("ui/padlock")->PixelSize() * 0.7F);
    AddLabel(cover, "Type the access code", {0, -42}, 320, theme::kSmallFont, theme::kFaintInk);
    return cover.AddComponent<engine::Button>();
}

void BuildWindow(GameObject& root, const std::string& accessCode) {
    root.AddComponent<engine::Canvas>(theme::kWindowOrder).capturesInput = true;
    const Panel panel = AddPanel(AddDimmer(root, "Dimmer"), "Developer", 340);
    auto& popup = root.AddComponent<CheatPopup>(accessCode);
    popup.body = panel.body;

    popup.passwordField = AddInputField(panel.body, "CodeField", "Access code", {0, 76}, 340);
    popup.passwordField->isSecret = true;
    const ActionRow level = AddActionRow(panel.body, "Level", "Go", -14);
    popup.levelField = level.field;
    popup.levelBtn = level.button;
    popup.testSegmentBtn = AddActionRow(panel.body, "Segment", "Test", -90).button;
    // Added after the rows so that it lies in front of them. A click on it closes the window, like
    // the close button.
    popup.closeBtn = AddCover(panel.body);

    popup.closeBtn->onClick.Add(CheatPopup::Close);
    AddCloseButton(panel).onClick.Add(CheatPopup::Close);
}

} // namespace

void RegisterDeveloperPanel(const std::string& accessCode) {
    // The code is captured by value because the builder runs after this call has returned.
    engine::Resources::Instance().RegisterTemplate(
        ScreenIds::CheatPopup,
        {"CheatPopup", [accessCode](GameObject& root) { BuildWindow(root, accessCode); }});
}

void BuildDeveloperControls(GameObject& canvas) {
    // It has no image, so nothing is drawn.
    GameObject& hidden = AddRect(canvas, "CheatButton", {0, 431}, {160, 56});
    hidden.AddComponent<CheatButton>().cheatBtn = hidden.AddComponent<engine::Button>();

    canvas.AddChild("GameplayUIToggle").AddComponent<GameplayUIToggleButton>();

    auto& selector = canvas.AddChild("LevelSelector").AddComponent<LevelSelector>();
    selector.openSelectorButton = AddRect(selector.Owner(), "OpenSelector", {-156, 362}, theme::kIconButton)
                                      .AddComponent<engine::Button>();
    selector.popup = selector.Owner().AddChild("Popup");
}

} // namespace app
