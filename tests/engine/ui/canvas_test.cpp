/*
 * Drives the interface with simulated touches and checks which button, field, slider or game input
 * receives them, and what a canvas draws. The fixture spawns a camera and a root canvas; Report
 * turns a canvas point into a screen point, feeds it to Input and runs a frame so that it takes
 * effect. Buttons made by AddButton append their names to clicks, which shows who was clicked and
 * in what order.
 */
#include "engine/ui/canvas.h"

#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/slider.h"
#include "support/ui_driver.h"

namespace engine {
namespace {

using support::Click;
using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public testing::Test, public support::TestEngine {
protected:
    // An element made here gets a 100 by 40 rectangle centred on its position, so its edges lie 50
    // and 20 units away; the points in the tests rely on this.
    template <class T>
    static T& Add(GameObject& parent, std::string name, glm::vec2 position = {0, 0}) {
        GameObject& object = parent.AddChild(std::move(name), position);
        object.AddComponent<RectTransform>(glm::vec2(100, 40));
        return object.AddComponent<T>();
    }

    Button& AddButton(GameObject& parent, const std::string& name, glm::vec2 position = {0, 0}) {
        auto& button = Add<Button>(parent, name, position);
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    void Report(TouchPhase phase, glm::vec2 canvasPoint, int fingerId = 0) {
        Input::Instance().Report({fingerId, phase, camera.WorldToScreen(root.TransformPoint(canvasPoint))});
        RunFrames();
    }

    DrawList Drawn() const {
        DrawList list;
        root.GetComponent<Canvas>().Draw(list);
        return list;
    }

    Camera& camera = Spawn<Camera>();
    GameObject& root = Spawn<Canvas>().Owner();
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, AClickIsOneFingerGoingDownAndUpOnTheButton) {
    const Button& button = AddButton(root, "A");
    AddButton(root, "B", {0, 200});

    // (49, 19) lies just inside A and (51, 19) just outside. Sliding off ends the pressed state,
    // and lifting the finger over B clicks neither button, since the press began on A.
    Report(TouchPhase::Began, {49, 19});
    EXPECT_TRUE(button.IsPressed());
    Report(TouchPhase::Moved, {51, 19});
    EXPECT_FALSE(button.IsPressed());
    Report(TouchPhase::Ended, {0, 200});
    Report(TouchPhase::Began, {0, 0});
    Report(TouchPhase::Canceled, {0, 0});
    EXPECT_THAT(clicks, IsEmpty());

    Report(TouchPhase::Began, {0, 0});
    // While finger 0 holds A, a second finger going down and up on B clicks nothing, and it does
    // not spoil the click of the first.
    Report(TouchPhase::Began, {0, 200}, 1);
    Report(TouchPhase::Ended, {0, 200}, 1);
    Report(TouchPhase::Ended, {0, 0});
    EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(CanvasTest, ADimmerBlocksTheButtonsAndTheGameBehindItInAnyWindow) {
    Screen::Instance().SetSize({1920, 960});
    AddButton(root, "Behind", {900, 0});
    auto& dimmer = Add<Image>(root, "Dimmer");
    dimmer.blocksPointer = true;
    dimmer.Rect().fillsViewWidth = dimmer.Rect().fillsViewHeight = true;
    // Added after the dimmer, this button lies in front of it. The icon must let the click through
    // to the button that it covers.
    Add<Image>(AddButton(root, "Before").Owner(), "Icon");

    Click(*this, "Behind");
    EXPECT_THAT(Input::Instance().Touches(), IsEmpty());
    Click(*this, "Before");
    // The press starts on the uncovered button, but the dimmer is back when the finger lifts, so
    // no click follows.
    dimmer.Owner().SetActive(false);
    Report(TouchPhase::Began, {900, 0});
    dimmer.Owner().SetActive(true);
    Report(TouchPhase::Ended, {900, 0});
    EXPECT_THAT(clicks, ElementsAre("Before"));

    dimmer.Owner().SetLocalScale({0, 0});
    Click(*this, "Behind");
    EXPECT_THAT(clicks, ElementsAre("Before", "Behind"));
}

TEST_F(CanvasTest, AFingerThatGoesDownOnTheInterfaceIsHiddenFromTheGameUntilItIsLifted) {
    AddButton(root, "Button", {0, 200});
    Add<Image>(root, "Picture", {0, 100});
    Add<Image>(root, "Sheet", {0, -100}).blocksPointer = true;
    GameObject& passing = Add<CanvasGroup>(root, "Passing", {0, -200}).Owner();
    passing.GetComponent<CanvasGroup>().blocksPointer = false;
    AddButton(passing, "InPassingGroup", {0, -200});
    const auto seenFingers = [] {
        std::vector<int> fingers;
        for (const Touch& touch : Input::Instance().Touches()) {
            fingers.push_back(touch.fingerId);
        }
        return fingers;
    };

    const struct {
        const char* what;
        glm::vec2 point;
        bool reachesTheGame;
    } cases[] = {
        {"a button", {0, 200}, false},    {"a sheet that blocks the pointer", {0, -100}, false},
        {"a picture", {0, 100}, true},    {"a group that lets the pointer through", {0, -200}, true},
        {"no interface", {200, 0}, true},
    };
    // The place where a finger goes down decides for its whole stay: moving finger 0 to the open
    // point (200, 0) neither reveals nor hides it. Finger 1 starts in the open and stays visible
    // beside it. A lifted finger is still listed in the frame that reports it, hence the extra
    // frame before the list must be empty.
    for (const auto& [what, point, reachesTheGame] : cases) {
        SCOPED_TRACE(what);
        Report(TouchPhase::Began, point);
        Report(TouchPhase::Began, {200, 0}, 1);
        const std::vector<int> beside{1};
        const std::vector<int> both{0, 1};
        EXPECT_EQ(seenFingers(), reachesTheGame ? both : beside);
        Report(TouchPhase::Moved, {200, 0});
        EXPECT_EQ(seenFingers(), reachesTheGame ? both : beside);
        Report(TouchPhase::Ended, {200, 0});
        EXPECT_EQ(seenFingers(), reachesTheGame ? both : beside);
        Report(TouchPhase::Ended, {200, 0}, 1);
        RunFrames();
        EXPECT_THAT(seenFingers(), IsEmpty());
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CanvasTest, ACapturingCanvasTakesAllInputWhileItIsShown) {
    auto& card = Spawn<Canvas>(10);
    card.Owner().SetActive(false);
    // The card has nothing lying over the game button, so this flag alone keeps the first click
    // from it.
    card.capturesInput = true;
    card.Owner().SetActive(true);
    AddButton(card.Owner(), "Close", {0, 200}).onClick.Add([&] { card.Owner().SetActive(false); });
    AddButton(Spawn<Canvas>(5).Owner(), "Game");

    Click(*this, "Game");
    Click(*this, "Close");
    EXPECT_THAT(Input::Instance().Touches(), IsEmpty());
    Click(*this, "Game");
    EXPECT_THAT(clicks, ElementsAre("Close", "Game"));
}

TEST_F(CanvasTest, GraphicsAreDrawnInOrderThroughTheirGroupsAndButtons) {
    GameObject& button = AddButton(root, "Button").Owner();
    button.AddComponent<CanvasGroup>().SetAlpha(0.5F);
    button.AddComponent<Image>();
    Add<Image>(button, "Hidden").Owner().SetActive(false);
    Add<Image>(button, "Bar", {0, 80}).SetFillAmount(0.2F);

    const DrawList idle = Drawn();
    ASSERT_EQ(idle.Commands().size(), 2U);
    // Command 0 is the button's own image and the hidden one yields no command, so 1 is the bar.
    // Its alpha comes from the group on the button. Filled to 0.2, it is 100 * 0.2 = 20 wide and
    // keeps its left edge at -50, so it shrinks from the right.
    const auto& bar = std::get<RectangleCommand>(idle.Commands()[1]);
    EXPECT_FLOAT_EQ(bar.color.a, 0.5F);
    EXPECT_FLOAT_EQ(bar.placement.Point(-bar.size / 2.0F).x, -50 / kPixelsPerUnit);
    EXPECT_FLOAT_EQ(bar.size.x, 20);

    Report(TouchPhase::Began, {0, 0});
    EXPECT_NE(Drawn(), idle);
    Report(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(Drawn(), idle);
}

TEST_F(CanvasTest, TextShrinksOnlyWhenItWouldLeaveItsRectangle) {
    struct Case {
        std::string text;
        bool wraps;
        bool shrinks;
    };
    auto& label = Add<Text>(root, "Label");
    // The ten digits are too wide for one line, and the line break makes the third text too tall.
    // The long phrase is given line breaks when drawn, so it differs from the text that was set,
    // and it still has to shrink.
    for (const Case& test : {Case{"7", false, false}, Case{"2147483647", false, true},
                             Case{"a\nb", false, true}, Case{"Вибрация и звук в игре", true, true}}) {
        SCOPED_TRACE(test.text);
        label.text = test.text;
        label.wraps = test.wraps;
        const DrawList list = Drawn();
        const auto& command = std::get<TextCommand>(list.Commands()[0]);
        const glm::vec2 size = Fonts::Instance().Measure(list.TextOf(command), command.fontSize);
        EXPECT_LE(size.x, 100.01F);
        EXPECT_LE(size.y, 40.01F);
        EXPECT_EQ(command.fontSize < label.fontSize, test.shrinks);
        EXPECT_EQ(list.TextOf(command) != test.text, test.wraps);
    }
}

TEST_F(CanvasTest, AFieldTakesWholeCharactersWhileItHasTheFocus) {
    auto& field = Add<InputField>(root, "Field");
    field.characterLimit = 2;
    std::vector<std::string> values;
    field.onValueChanged.Add([&](const std::string& value) { values.push_back(value); });

    support::Type(*this, "x");
    Click(*this, "Field");
    // Backspace on the empty field reports nothing. The 9 gives "9", я gives "9я" although it
    // takes two bytes, z is refused at the limit of two characters, and the last backspace removes
    // я whole. The x typed before and after is lost, because the field has no focus then.
    support::Type(*this, "\b9яz\b");
    Tap({5, 5});
    support::Type(*this, "x");
    EXPECT_THAT(values, ElementsAre("9", "9я", "9"));
}

TEST_F(CanvasTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Add<Slider>(root, "Slider");
    slider.maxValue = 8;
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    // The slider runs from -50 to 50, so 25 is three quarters of the way and gives 0.75 * 8 = 6.
    // At 200 the value stops at 8, even with the finger off the slider, and at 250 it is still 8,
    // so no change is reported.
    Report(TouchPhase::Began, {25, 0});
    Report(TouchPhase::Moved, {200, 100});
    Report(TouchPhase::Moved, {250, 100});
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(6, 0.01F), 8));
}

} // namespace
} // namespace engine
