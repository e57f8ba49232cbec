/*
 * Builds the cards, the banner and the consent form that the local services show, and registers
 * each as a template under its service's name. Apart from the banner, every builder starts from
 * `BuildCard`, which makes the canvas, the background, the sheet and the `HouseCard` component.
 * The buttons then report to that component through `CloseOn`, and a rewarded card also listens to
 * its progress and its end. A builder's local `Card` is gone once it returns, so handlers hold on
 * to components instead.
 */
#include "app/screens/house_cards.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "app/screens/widgets.h"
#include "engine/animation/tweens.h"
#include "engine/io/resources.h"
#include "services/local/house_card.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using services::HouseCard;

constexpr engine::Seconds kRewardedWatchTime = 3s;

/// Turns the golden rays the teal of the game's background.
constexpr engine::Color kRaysTint = engine::Color::Hex(0x2058ff, 0.8F);

constexpr float kCardHeight = 560;
constexpr float kTextWidth = 350;
constexpr glm::vec2 kPicturePosition{0, 115};
constexpr glm::vec2 kButtonPosition{0, -205};

/// A sheet on a background that hides the game and takes all input.
struct Card {
    HouseCard& card;
    GameObject& background;
    Panel panel;

    // The handler keeps the address of the `HouseCard` component, not `this`, since the `Card` is
    // a local value of the builder and no longer exists when the click comes. Only the consent
    // form's "Accept" passes true.
    void CloseOn(engine::Button& button, bool accepted = false) const {
        button.onClick.Add({card, [target = &card, accepted] { target->Close(accepted); }});
    }
};

Card BuildCard(GameObject& root, std::string title) {
    root.AddComponent<engine::Canvas>(theme::kOutsideOrder).capturesInput = true;
    GameObject& background = AddDimmer(root, "Background");
    // Replaces the dimmer's translucent colour with an opaque one, so that the game doesn't show
    // through.
    background.GetComponent<engine::Image>().color = theme::kNight;
    AddImage(background, "ui/rays", {0, 0}, {1300, 1300}).color = kRaysTint;
    const Panel panel = AddPanel(background, std::move(title), kCardHeight);
    // The sheet grows from 85% to full size with a slight overshoot. Real time lets it finish even
    // while the game's time stands still.
    panel.body.SetLocalScale({0.85F, 0.85F});
    engine::tween::Scale(panel.body, 1, 0.25s).WithEase(engine::Ease::OutBack).InRealTime();
    return {root.AddComponent<HouseCard>(), background, panel};
}

// Scales the sprite to the given height and keeps its proportions: one of 200 by 100 with a height
// of 50 gets the factor 0.5 and becomes 100 by 50.
void AddPicture(GameObject& parent, const std::string& sprite, glm::vec2 position, float height) {
    const glm::vec2 size = engine::Sprite::Load(sprite)->PixelSize();
    AddImage(parent, sprite, position, size * (height / size.y));
}

/// The mark that tells an ad from the game.
void AddAdTag(GameObject& parent, glm::vec2 position, float scale) {
    GameObject& tag = AddTile(parent, position, {64, 42}, theme::kGold).Owner();
    AddLabel(tag, "AD", {0, 0}, 48, theme::kBodyFont, theme::kNight);
    // Scaling the object shrinks the letters along with the tile, so the two keep their fit.
    tag.SetLocalScale({scale, scale});
}

/// A card that says what it stands in for.
Card BuildAdCard(GameObject& root, std::string title, const std::string& picture) {
    const Card ad = BuildCard(root, std::move(title));
    // The tag and the notes hang on the background, so the sheet's opening tween leaves them
    // alone. The sheet reaches from -280 to 280, which puts 410 above it and -375 below it.
    AddAdTag(ad.background, {-86, 410}, 0.85F);
    AddLabel(ad.background, "Placeholder", {36, 410}, 170, theme::kBodyFont, theme::kMist);
    AddLabel(ad.background, "No ad network is connected,\nso this card stands in for an ad.", {0, -375},
             theme::kPanelWidth, theme::kSmallFont, theme::kMist);

    constexpr glm::vec2 kWellSize{kTextWidth, 210};
    constexpr float kPictureHeight = 150;
    AddTile(ad.panel.body, kPicturePosition, kWellSize, theme::kWell);
    AddImage(ad.panel.body, "ui/rays", kPicturePosition, {kWellSize.y, kWellSize.y});
    AddPicture(ad.panel.body, picture, kPicturePosition, kPictureHeight);
    return ad;
}

/// An ad that the player may close at once.
void BuildTipCard(GameObject& root, std::string title, const std::string& picture, std::string tip) {
    const Card ad = BuildAdCard(root, std::move(title), picture);
    AddParagraph(ad.panel.body, std::move(tip), {0, -75}, {kTextWidth, 130});
    ad.CloseOn(AddTextButton(ad.panel.body, "Continue", ButtonKind::Green, kButtonPosition).button);
    ad.CloseOn(AddCloseButton(ad.panel));
}

void BuildInterstitial(GameObject& root) {
    BuildTipCard(root, "Short break", "pieces/booster_screwdriver",
                 "Out of free holes? The screwdriver takes any screw off the board.");
}

void BuildAppOpen(GameObject& root) {
    BuildTipCard(root, "Welcome back", "logo/mark", "Every screw is just where you left it.");
}

/// A bar that fills as the card is watched. The fill starts as a dot, so that both its ends stay round.
void AddProgressBar(GameObject& parent, glm::vec2 position, HouseCard& card) {
    static constexpr glm::vec2 kFull{440, 44};
    constexpr float kRim = 12;
    constexpr float kScale = 0.7F;

    // The track is larger than the full bar by the rim, 452 by 56, which leaves 6 units on each
    // side. At 0.7 it is about 316 wide and fits the text's width of 350.
    engine::Image& track = AddPill(parent, position, kFull + kRim);
    track.color = theme::kWell;
    track.Owner().SetLocalScale({kScale, kScale});
    engine::Image& fill = AddPill(track.Owner(), {-kFull.x / 2, 0}, {kFull.y, kFull.y});
    fill.color = theme::kProgress;
    // With the pivot on its left edge, the fill stays fixed at x = -220 and grows only to the
    // right.
    fill.Rect().pivot.x = 0;
    // The width runs from 44 to 440, so a `done` of 0.5 gives 242. `done` must stay within 0 and
    // 1, because `std::lerp` extrapolates beyond them and the fill would leave its track.
    card.onProgress.Add([&fill](float done) { fill.Rect().size.x = std::lerp(kFull.y, kFull.x, done); });
}

void BuildRewarded(GameObject& root) {
    const Card ad = BuildAdCard(root, "Free reward", "ui/gift");
    GameObject& body = ad.panel.body;
    engine::Text& status = AddLabel(body, "Watch to the end to earn it", {0, -35}, kTextWidth);
    AddProgressBar(body, {0, -102}, ad.card);
    engine::Button& skip = AddTextButton(body, "Skip", ButtonKind::Blue, kButtonPosition).button;
    engine::Button& collect = AddTextButton(body, "Collect", ButtonKind::Green, kButtonPosition).button;
    // "Skip" and "Collect" share one position, so just one of them may be active at a time.
    // `onWatched` swaps them.
    collect.Owner().SetActive(false);
    ad.CloseOn(skip);
    ad.CloseOn(collect);

    ad.card.watchTime = kRewardedWatchTime;
    ad.card.onWatched.Add([&status, &skip, &collect] {
        status.text = "The reward is yours!";
        skip.Owner().SetActive(false);
        collect.Owner().SetActive(true);
    });
}

void BuildConsentForm(GameObject& root) {
    const Card form = BuildCard(root, "Your privacy");
    GameObject& body = form.panel.body;
    AddPicture(body, "ui/padlock", {0, 168}, 104);
    AddParagraph(body, "Ads keep this game free. May they be chosen to suit your interests?", {0, 50},
                 {kTextWidth, 110});
    AddLabel(body, "The game is the same either way.", {0, -38}, kTextWidth, theme::kSmallFont,
             theme::kFaintInk);

    // Both answers are as easy to give.
    const auto addAnswer = [&](const std::string& text, ButtonKind kind, float y, bool accepted) {
        // `AddTextButton` would give the blue button a smaller size and font than the green one,
        // so both are put together here with the same measures.
        engine::Button& button = AddButton(body, text, kind, {0, y}, theme::kMainButton);
        AddCaption(button.Owner(), text, {0, 2.5F}, theme::kMinorButton.x, theme::kLargeFont);
        form.CloseOn(button, accepted);
    };
    addAnswer("Accept", ButtonKind::Green, -118, true);
    addAnswer("Decline", ButtonKind::Blue, kButtonPosition.y, false);
}

// The canvas doesn't capture input and there is no `HouseCard`: only the strip itself blocks the
// pointer, and the game above it stays playable.
void BuildBanner(GameObject& root) {
    root.AddComponent<engine::Canvas>(theme::kBannerOrder);
    // The canvas has its origin in the middle, so its bottom is at minus half its height, and the
    // banner's upper edge lies `kBannerHeight` above that.
    const float top = theme::kBannerHeight - engine::Canvas::kSize.y / 2;

    // It reaches far enough down for a window that is taller than the design.
    constexpr glm::vec2 kStripSize{engine::Canvas::kSize.x, 4 * engine::Canvas::kSize.y};
    // Centred half its own height below `top`, so that its upper edge meets `top` however long the
    // strip is.
    auto& strip =
        AddRect(root, "Strip", {0, top - kStripSize.y / 2}, kStripSize).AddComponent<engine::Image>();
    strip.color = theme::kNight;
    strip.blocksPointer = true;
    strip.Rect().fillsViewWidth = true;

    const float middle = top - theme::kBannerHeight / 2;
    AddAdTag(root, {-98, middle}, 0.6F);
    AddLabel(root, "Placeholder banner", {26, middle}, 190, theme::kSmallFont, theme::kMist);
}

} // namespace

void RegisterHouseCards() {
    namespace names = services::house_templates;
    // The name serves both as the key of the template and as the name of the template itself.
    const auto add = [](std::string_view name, void (*build)(GameObject&)) {
        engine::Resources::Instance().RegisterTemplate(std::string(name), {std::string(name), build});
    };
    add(names::kBanner, BuildBanner);
    add(names::kInterstitial, BuildInterstitial);
    add(names::kRewarded, BuildRewarded);
    add(names::kAppOpen, BuildAppOpen);
    add(names::kConsentForm, BuildConsentForm);
}

} // namespace app
