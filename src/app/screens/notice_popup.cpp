/*
 * Builds the "Locked" popup and hands its dimmer, body, message and button to `UIController`. The
 * message starts out empty.
 */
#include "app/screens/reward_widgets.h"
#include "app/screens/screens.h"
#include "ui/ui_controller.h"

namespace app {

void BuildNoticePopup(engine::GameObject& canvas, UIController& ui) {
    ui.noticeHolder = AddDimmer(canvas, "Notice");
    engine::GameObject& body = AddPanel(*ui.noticeHolder, "Locked", 410).body;
    ui.noticePopup = body;
    AddPrize(body, "ui/padlock", {0, 76});
    ui.noticeMessage = AddParagraph(body, "", {0, -36}, {350, 84});
    // Set afterwards because `AddParagraph` takes no font size. The box stays 350 by 84.
    ui.noticeMessage->fontSize = theme::kLargeFont;
    ui.noticeMessage->Owner().SetName("Message");
    ui.closeNotice = AddTextButton(body, "OK", ButtonKind::Green, {0, -132}).button;
}

} // namespace app
