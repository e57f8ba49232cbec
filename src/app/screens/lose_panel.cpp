/*
 * Builds the panel for running out of time and hands its dimmer and both buttons to
 * `UIController`. No click handler is attached here, so the buttons' effects are up to that
 * controller.
 */
#include "app/screens/reward_widgets.h"
#include "app/screens/screens.h"
#include "ui/ui_controller.h"

namespace app {

void BuildLosePanel(engine::GameObject& canvas, UIController& ui) {
    ui.loseHolder = AddDimmer(canvas, "Lose");
    engine::GameObject& body = AddPanel(*ui.loseHolder, "Time's up!", 470).body;
    AddPrize(body, "ui/stopwatch", {0, 104});
    AddLabel(body, "Keep going with extra time?", {0, 0}, 364);
    ui.extendTime = AddAdButton(body, "+60 sec", {0, -76}).button;
    ui.extendTime->Owner().SetName("ExtendTime");
    ui.retry = AddTextButton(body, "Retry", ButtonKind::Blue, {0, -163}).button;
}

} // namespace app
