/*
 * Builds the two booster buttons, the overlay for an armed booster and the tutorial with its
 * pointing hand. The controlling components sit on the canvas, and the visible parts are its
 * children. The buttons and the hand are made once and shared by IdleTutorial and
 * TutorialController, so they must exist before the tutorial is wired. The game receives the
 * booster controller and the tutorial.
 */
#include <limits>

#include "app/screens/reward_widgets.h"
#include "app/screens/screens.h"
#include "engine/base/enum_name.h"
#include "gameplay/boosters/booster_button.h"
#include "gameplay/boosters/booster_ui.h"
#include "gameplay/game_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace app {
namespace {

using engine::GameObject;

// Also the place of the armed booster's card, which thus appears where the buttons are.
constexpr glm::vec2 kBarPosition{0, -362};
constexpr glm::vec2 kButtonSize{92, 88};
// Shared by the count and the lock's badge, so that the lock takes the place of the count.
constexpr glm::vec2 kBadgePosition{39, 36};

/// Just in front of the backdrop, so that the board stays lit.
constexpr int kBehindBoardOrder = std::numeric_limits<int>::min() + 1;

engine::Button& AddBoosterButton(GameObject& bar, BoosterType type, float x) {
    engine::Button& button = AddButton(bar, engine::EnumName(type), ButtonKind::Blue, {x, 0}, kButtonSize);
    GameObject& face = button.Owner();
    AddImage(face, BoosterSprite(type), {0, 2}, {74, 74});

    auto& booster = face.AddComponent<BoosterButton>();
    booster.type = type;
    GameObject& badge = AddImage(face, "ui/badge", kBadgePosition, {38, 38}).Owner();
    booster.countText = AddLabel(badge, "", {0, 0}, 25, theme::kBodyFont, theme::kWhite);

    // Covers the whole button and is added after the picture and the count. The lock's badge is
    // its child, so switching the veil shows or hides both. At an opacity of 0.72 the booster can
    // still be made out beneath.
    engine::Image& veil = AddImage(face, "ui/button_blue", {0, 0}, kButtonSize);
    veil.color = engine::Color::Hex(0x66747f, 0.72F);
    veil.Owner().SetName("Lock");
    AddImage(veil.Owner(), "ui/badge_locked", kBadgePosition);
    booster.lockObject = veil.Owner();
    return button;
}

void AddArmedOverlay(GameObject& canvas, GameObject& bar) {
    auto& overlay = canvas.AddComponent<BoosterUI>();
    overlay.boosterHolder = bar;
    overlay.screw = engine::Sprite::Load(BoosterSprite(BoosterType::ScrewDriver));
    overlay.bomb = engine::Sprite::Load(BoosterSprite(BoosterType::Bomb));

    GameObject& cover = canvas.AddChild("ArmedBooster");
    // Only the cover is hidden. BoosterUI sits on the canvas itself, so it stays active and can
    // bring the cover back.
    cover.SetActive(false);
    overlay.uiCover = cover;
    GameObject& shade = AddDimmer(cover, "Shade");
    // The shade has its own canvas so that it alone goes behind the board, while the card keeps
    // the order of the outer canvas.
    shade.AddComponent<engine::Canvas>(kBehindBoardOrder);
    // It dims what lies behind the board, and lets the tap that the booster waits for through to the board.
    shade.GetComponent<engine::Image>().blocksPointer = false;

    GameObject& card = AddImage(cover, "ui/panel", kBarPosition, {380, 108}).Owner();
    // The bomb is just the first picture, and the overlay holds the sprites of both boosters.
    overlay.boosterImage = AddImage(card, BoosterSprite(BoosterType::Bomb), {-126, 4}, {76, 76});
    overlay.tutorialText = AddParagraph(card, "", {42, 4}, {250, 70});
}

} // namespace

void BuildBoosterBar(GameObject& canvas, GameController& game) {
    auto& controller = canvas.AddComponent<BoosterController>();
    // The bomb comes first here but stands second on the bar, so do not match boosters to buttons
    // by position.
    controller.boosters = {canvas.AddComponent<Bomb>(), canvas.AddComponent<ScrewDriver>()};
    game.boosterController = controller;

    GameObject& bar = canvas.AddChild("Boosters", kBarPosition);
    auto& hints = canvas.AddComponent<IdleTutorial>();
    // With a width of 92, the centres at -62 and 62 leave 32 between the buttons.
    hints.screwDriverBooster = AddBoosterButton(bar, BoosterType::ScrewDriver, -62);
    hints.bombBooster = AddBoosterButton(bar, BoosterType::Bomb, 62);
    AddArmedOverlay(canvas, bar);

    GameObject& hand = AddImage(canvas, "pieces/hand", {0, 0}, {150, 150}).Owner();
    hand.SetActive(false);
    hints.daHand = hand.AddComponent<HandController>();

    auto& tutorial = canvas.AddComponent<TutorialController>();
    // Takes its references from `hints`, so those have to be filled by now.
    tutorial.screwDriverBooster = hints.screwDriverBooster;
    tutorial.bombBooster = hints.bombBooster;
    tutorial.daHand = hints.daHand;
    tutorial.subTutorial = hints;
    game.tutorialController = tutorial;
}

} // namespace app
