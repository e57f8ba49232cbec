/*
 * Builds the booster shop's popup and hands its parts to the UIController. One popup serves both
 * boosters: the title and the message start blank, and each booster has its own picture.
 */
#include <fmt/core.h>

#include "app/screens/reward_widgets.h"
#include "app/screens/screens.h"
#include "ui/ui_controller.h"

namespace app {
namespace {

/// Says on a button's corner how many boosters it buys.
void AddQuantity(const engine::Button& button, int count) {
    engine::GameObject& face = button.Owner();
    // Measured from the button's centre to its upper right corner, then 10 inwards on both axes: a
    // button of 200 by 60 gives (90, 20).
    const glm::vec2 corner = face.GetComponent<engine::RectTransform>().size / 2.0F - 10.0F;
    engine::GameObject& badge = AddImage(face, "ui/badge", corner, {46, 46}).Owner();
    AddLabel(badge, fmt::format("×{}", count), {0, 0}, 32, theme::kBodyFont, theme::kWhite);
}

} // namespace

void BuildBoosterShop(engine::GameObject& canvas, UIController& ui) {
    ui.boosterHolder = AddDimmer(canvas, "Shop");
    const Panel panel = AddPanel(*ui.boosterHolder, "", 510);
    AddCoinCounter(*ui.boosterHolder);
    ui.boosterPopup = panel.body;
    ui.boosterNameText = panel.title;
    // Both pictures lie on the same spot, so just one of them should be active at a time.
    ui.screwDriverBundle = AddPrize(panel.body, BoosterSprite(BoosterType::ScrewDriver), {0, 122}, 1.5F);
    ui.bombBundle = AddPrize(panel.body, BoosterSprite(BoosterType::Bomb), {0, 122}, 1.5F);
    ui.boosterMessage = AddLabel(panel.body, "\n", {0, 4}, 364);
    ui.boosterMessage->Owner().SetName("Message");

    ui.buyWithRewardAd = AddAdButton(panel.body, "Free", {0, -94}).button;
    // The badges take their numbers from UIController's constants, so a changed amount appears
    // here without an edit.
    AddQuantity(*ui.buyWithRewardAd, UIController::kBoostersForAd);
    const TextButton buy = AddCoinButton(panel.body, "Buy", ButtonKind::Blue, {0, -184});
    AddQuantity(buy.button, UIController::kBoostersForCoins);
    ui.buyWithCoin = buy.button;
    ui.coinPriceText = buy.label;
    ui.closeBooster = AddCloseButton(panel);
}

} // namespace app
