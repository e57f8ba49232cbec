/*
 * Builds the win panel and hands its parts to the `UIController`: the holder, the title, the level
 * label and two claim buttons with their labels. The title and the level label start with empty
 * text and are reached through the controller afterwards. Everything hangs under one dimmer, so
 * the holder carries the whole panel.
 */
#include "app/screens/reward_widgets.h"
#include "app/screens/screens.h"
#include "engine/ui/particle_graphic.h"
#include "ui/ui_controller.h"

namespace app {
namespace {

engine::Burst Confetti() {
    using engine::Color;
    return {.sprite = engine::Sprite::Load("pieces/confetti"),
            .count = 110,
            .colors = {theme::kGold, Color::Hex(0xff9678), Color::Hex(0x62dcd0), Color::Hex(0x8fe06a)},
            .lifetime = {2.2F, 3.6F},
            .area = {260, 20},
            .direction = {25, 155},
            .speed = {200, 900},
            .spin = {-300, 300},
            .flutter = {200, 600},
            .scale = {0.8F, 1.3F},
            .gravity = 380,
            .drag = 2.4F};
}

} // namespace

void BuildWinPanel(engine::GameObject& canvas, UIController& ui) {
    ui.winHolder = AddDimmer(canvas, "Win");
    // Added before the panel, so that the confetti is drawn behind it.
    AddRect(*ui.winHolder, "Confetti", {0, 220}, {0, 0})
        .AddComponent<engine::ParticleGraphic>(std::vector{Confetti()});
    const Panel panel = AddPanel(*ui.winHolder, "", 470);
    // Added after the panel, as a child of the holder and not of the body, so the counter is drawn
    // over the sheet.
    AddCoinCounter(*ui.winHolder);
    ui.congratsMessage = panel.title;
    AddPrize(panel.body, "ui/coins", {0, 56});
    ui.levelAtComplete = AddLabel(panel.body, "", {0, 158}, 340, theme::kLargeFont);

    const TextButton triple = AddCoinButton(panel.body, "ClaimTriple", ButtonKind::Green, {0, -76});
    ui.rewardCoin = triple.button;
    ui.bonusRewardCoinDisplay = triple.label;
    const TextButton plain = AddCoinButton(panel.body, "Claim", ButtonKind::Blue, {0, -163});
    ui.claimCoin = plain.button;
    ui.baseReceiveCoinDisplay = plain.label;
}

} // namespace app
