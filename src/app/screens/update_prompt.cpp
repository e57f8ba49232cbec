/*
 * Builds the window that asks for an update and registers it under the name in
 * `TaviskPopupForceUpdate::kResource`. The builder hands its texts and groups to that component.
 */
#include "app/screens/update_prompt.h"

#include "app/screens/widgets.h"
#include "engine/io/resources.h"
#include "publisher/core/tavisk_popup_force_update.h"

namespace app {
namespace {

using publisher::TaviskPopupForceUpdate;

engine::Text& AddUpdateButton(engine::GameObject& group, glm::vec2 position) {
    const TextButton update = AddTextButton(group, "Update", ButtonKind::Green, position);
    update.button.onClick.Add(&TaviskPopupForceUpdate::ButtonUpdate);
    return update.label;
}

void BuildUpdatePrompt(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>(theme::kWindowOrder).capturesInput = true;
    auto& prompt = root.AddComponent<TaviskPopupForceUpdate>();

    const Panel panel = AddPanel(AddDimmer(root, "Dimmer"), "New Version", 450);
    prompt.textTitle = panel.title;
    AddTile(panel.body, {0, 75}, {340, 170}, theme::kWell);
    AddImage(panel.body, "logo/mark", {0, 75}, {140, 140});

    // The two groups are alternatives that overlap on the panel: the forced one has only "Update",
    // the optional one has "Cancel" too. Both are left active here, and each has its own update
    // label.
    prompt.groupOk = panel.body.AddChild("Forced");
    prompt.textUpdate1 = AddUpdateButton(*prompt.groupOk, {0, -110});

    prompt.groupOkCancel = panel.body.AddChild("Optional");
    prompt.textUpdate = AddUpdateButton(*prompt.groupOkCancel, {0, -70});
    const TextButton cancel = AddTextButton(*prompt.groupOkCancel, "Cancel", ButtonKind::Blue, {0, -156});
    // `ButtonCancel` is bound to this prompt, whereas `ButtonUpdate` is added above without an
    // instance.
    cancel.button.onClick.Add({&prompt, &TaviskPopupForceUpdate::ButtonCancel});
    prompt.textCancel = cancel.label;
}

} // namespace

void RegisterUpdatePrompt() {
    engine::Resources::Instance().RegisterTemplate(TaviskPopupForceUpdate::kResource,
                                                   {TaviskPopupForceUpdate::kResource, BuildUpdatePrompt});
}

} // namespace app
