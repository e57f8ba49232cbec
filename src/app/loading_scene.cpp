/*
 * Builds the start-up scene: a title, a status line, an update panel and a consent panel. A
 * `SceneLoadData` on the canvas receives the settings and the widgets, and its methods answer the
 * consent buttons. It must be added before the panels, since their builders write into it. Both
 * panels begin out of sight.
 */
#include "app/loading_scene.h"

#include "app/screens/widgets.h"
#include "engine/animation/tweens.h"
#include "engine/platform/application.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "startup/scene_load_data.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::Ease;
using engine::GameObject;

constexpr float kMinLoadTime = 0.6F;

/// The name stands on a bar with a screw at each end. One screw works loose, and the bar dips.
void AddNamePlate(GameObject& parent, glm::vec2 position) {
    constexpr glm::vec2 kSize{400, 104};
    constexpr glm::vec2 kLeftScrew{-158, 3};
    constexpr glm::vec2 kRightScrew{158, 3};
    constexpr float kNameWidth = 256;
    constexpr float kNameFont = 58;
    constexpr float kDipDegrees = -6;
    constexpr engine::Seconds kLoosening = 0.35s;

    // The hinge sits on the left screw, and the plate is shifted back by the same offset, so
    // turning the hinge swings the bar about that screw. For a position of {0, -60} the hinge is
    // at {-158, -57}, and the plate's offset {158, -3} brings its centre back to {0, -60}.
    GameObject& hinge = parent.AddChild("Name", position + kLeftScrew);
    GameObject& plate = AddImage(hinge, "ui/button_red", -kLeftScrew, kSize).Owner();
    AddCaption(plate, engine::Application::Instance().Info().productName, {0, 4}, kNameWidth, kNameFont);
    // The hole belongs to the plate and dips with it, while the screw that covers it is a child of
    // `parent` and can come away.
    AddImage(plate, "pieces/board_hole", kRightScrew, {38, 38});
    AddImage(plate, "pieces/screw", kLeftScrew);
    GameObject& screw = AddImage(parent, "pieces/screw", position + kRightScrew).Owner();

    engine::tween::LocalRotate(screw, {0, 0, 160}, kLoosening);
    // Starts halfway through the turn, at 0.175 s, so the screw spins in place before it lifts,
    // and ends at 0.525 s.
    engine::tween::LocalMove(screw, screw.LocalPosition() + glm::vec2(10, 66), kLoosening)
        .WithEase(Ease::OutBack)
        .After(kLoosening / 2);
    // Waits until the screw has stopped turning, at 0.35 s. The bar's right end then sinks,
    // settling at 0.8 s.
    engine::tween::LocalRotate(hinge, {0, 0, kDipDegrees}, 0.45s).WithEase(Ease::OutBack).After(kLoosening);
}

void AddTitle(GameObject& canvas) {
    constexpr glm::vec2 kMarkPosition{0, 170};
    AddImage(canvas, "logo/rays", kMarkPosition, {620, 620}).SetAlpha(0.25F);
    AddImage(canvas, "logo/mark", kMarkPosition);
    AddNamePlate(canvas, {0, -60});
}

void AddUpdatePanel(GameObject& canvas, SceneLoadData& startUp) {
    GameObject& root = canvas.AddChild("Update panel");
    const Panel panel = AddPanel(root, "New Version", 560);
    AddImage(panel.body, "logo/mark", {0, 135}, {160, 160});
    AddParagraph(panel.body, "A newer version of the game is ready in the store.", {0, -5}, {350, 90});
    startUp.startUpdateButton = AddTextButton(panel.body, "Update", ButtonKind::Green, {0, -115}).button;
    startUp.cancelButton = AddTextButton(panel.body, "Not now", ButtonKind::Blue, {0, -205}).button;
    // This button has a scale of its own, so bringing the panel to full size does not reveal it.
    // The panel can thus appear with no way to decline.
    startUp.cancelButton->Owner().SetLocalScale({0, 0});
    startUp.forceUpdatePopup = root;
    // At scale zero the panel takes up no room on screen, yet stays active, unlike the consent
    // panel.
    root.SetLocalScale({0, 0});
}

void AddConsentPanel(GameObject& canvas, SceneLoadData& startUp) {
    GameObject& root = canvas.AddChild("Consent panel");
    const Panel panel = AddPanel(root, "Your Privacy", 560);
    AddParagraph(panel.body, "Ads keep this game free. May they be chosen to suit your interests?", {0, 150},
                 {350, 130});

    // Makes a button and ties its click to a method of `startUp`. The handler keeps a pointer to
    // that component, so the component must live as long as the button can be clicked; both belong
    // to the same canvas.
    const auto addButton = [&](const std::string& text, ButtonKind kind, float y,
                               auto handler) -> engine::Button& {
        engine::Button& button = AddTextButton(panel.body, text, kind, {0, y}).button;
        button.onClick.Add({&startUp, handler});
        return button;
    };
    startUp.allow = addButton("Allow", ButtonKind::Green, 30, &SceneLoadData::OnAllowClicked);
    startUp.dontAllow = addButton("Don't allow", ButtonKind::Red, -56, &SceneLoadData::OnDontAllowClicked);
    startUp.privacy = addButton("Privacy policy", ButtonKind::Blue, -140, &SceneLoadData::OnPrivacyClicked);
    startUp.website = addButton("Web site", ButtonKind::Blue, -214, &SceneLoadData::OnWebSiteClicked);
    startUp.popup = root;
    // Switched off only once it is complete. Whoever shows the panel has to activate it, not scale
    // it.
    root.SetActive(false);
}

} // namespace

void BuildLoadingScene(const Settings& settings) {
    engine::World& world = engine::World::Instance();
    world.Create("Camera").AddComponent<engine::Camera>();
    world.Create("Background").AddComponent<engine::Backdrop>(engine::Sprite::Load("pieces/background"));

    GameObject& canvas = CreateCanvas("Loading", theme::kHudOrder);
    auto& startUp = canvas.AddComponent<SceneLoadData>();
    startUp.minLoadTime = kMinLoadTime;
    startUp.geolocationUrl = settings.geolocationUrl;
    startUp.geolocationKey = settings.geolocationKey;
    startUp.privacyPolicyUrl = settings.privacyPolicyUrl;
    startUp.homePageUrl = settings.homePageUrl;

    AddTitle(canvas);
    // The line starts out empty, and `startUp` keeps hold of it to fill in the text later.
    startUp.loadingText = AddLabel(canvas, "", {0, -290}, theme::kPanelWidth, theme::kBodyFont, theme::kMist);
    startUp.loadingText->Owner().SetName("Status");
    AddUpdatePanel(canvas, startUp);
    AddConsentPanel(canvas, startUp);
}

} // namespace app
