/*
 * Places the widgets that stay over the level and hands those that change to their controllers:
 * the buttons and the level's caption to `UIController`, the countdown to `GameController`. The
 * skip button and the countdown start inactive.
 */
#include "app/screens/reward_widgets.h"
#include "app/screens/screens.h"
#include "gameplay/game_controller.h"
#include "ui/ui_controller.h"

namespace app {

void BuildHud(engine::GameObject& canvas, UIController& ui) {
    ui.settingButton = AddIconButton(canvas, "OpenSettings", "ui/icon_settings", {-223, 430});
    ui.replayButton = AddIconButton(canvas, "Replay", "ui/icon_replay", {-156, 430});
    ui.skipLevelButton = AddIconButton(canvas, "SkipLevel", "ui/icon_skip", {-223, 362});
    ui.skipLevelButton->Owner().SetActive(false);

    ui.levelText = AddCaption(canvas, "", {0, 431}, 230, theme::kTitleFont);
    // `AddCaption` names its object "Label", which wouldn't tell this one from the others.
    ui.levelText->Owner().SetName("LevelCaption");
    AddCoinCounter(canvas);
}

void BuildCountdown(engine::GameObject& canvas, GameController& game) {
    engine::GameObject& pill = AddPill(canvas, {0, 350}, {160, 48}).Owner();
    pill.SetName("Countdown");
    pill.SetActive(false);
    AddImage(pill, "ui/stopwatch", {-52, 1}, {33, 36});
    game.timeHolder = pill;
    game.timeText = AddLabel(pill, "", {19, 0}, 96, theme::kLargeFont, theme::kGold);
}

} // namespace app
