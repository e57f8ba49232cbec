/*
 * Builds the widgets for coins, prizes and boosters out of the general ones. `AddCoinButton` takes
 * a finished button and rearranges its label to make room for a coin.
 */
#include "app/screens/reward_widgets.h"

#include <utility>

#include "ui/coin_text_updater.h"

namespace app {

void AddCoinCounter(engine::GameObject& parent) {
    engine::Image& pill = AddPill(parent, {188, 431}, {128, 44});
    // Opaque, so that it hides the one behind a dimmer.
    pill.color = theme::kNight;
    pill.Owner().SetName("Coins");
    AddImage(pill.Owner(), "ui/coin", {-42, 0});
    AddCaption(pill.Owner(), "0", {17, 0}, 74, theme::kBodyFont).Owner().AddComponent<CoinTextUpdater>();
}

TextButton AddCoinButton(engine::GameObject& parent, std::string name, ButtonKind kind, glm::vec2 position) {
    const bool leadsToAd = kind == ButtonKind::Green;
    const TextButton button =
        leadsToAd ? AddAdButton(parent, "", position) : AddTextButton(parent, "", kind, position);
    engine::GameObject& face = button.button.Owner();
    face.SetName(std::move(name));

    engine::RectTransform& room = button.label.Rect();
    // Read from the label and not assumed, because the ad icon has already pushed it to the right
    // on a green button.
    const glm::vec2 centre = room.AnchoredPosition();
    AddImage(face, "ui/coin", centre + glm::vec2(leadsToAd ? -52 : -36, 0));
    room.size.x = 116;
    // The room is 116 wide, so its left edge is 34 - 58 = -24 from the old centre on a green
    // button and 49 - 58 = -9 on the others. Either way the amount starts just right of the coin.
    room.SetAnchoredPosition(centre + glm::vec2(leadsToAd ? 34 : 49, 0));
    button.label.alignment = engine::TextAlignment::Left;
    return button;
}

engine::GameObject& AddPrize(engine::GameObject& parent, const std::string& sprite, glm::vec2 position,
                             float scale) {
    engine::GameObject& prize = parent.AddChild("Prize", position);
    AddImage(prize, "ui/rays", {0, 0}, {196, 196});
    // Only the sprite is scaled; the rays keep their size.
    AddImage(prize, sprite, {0, 0}).Rect().size *= scale;
    return prize;
}

std::string BoosterSprite(BoosterType type) {
    // Any type other than `Bomb` gets the screwdriver.
    return type == BoosterType::Bomb ? "pieces/booster_bomb" : "pieces/booster_screwdriver";
}

} // namespace app
