/*
 * Exercises the small toolkit helpers: number, date and colour texts, lists, child objects, sprite
 * sizes, files, random draws, logging, and the slider, countdown and frame counter components.
 * Tests that need a world or captured logs use a fixture built on the test engine. There, frames
 * and time pass when the test asks for them, so effects that are due on a later frame are checked
 * after such a call.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "core/toolkit/fps_counter.h"
#include "core/toolkit/game_helper.h"
#include "core/toolkit/game_states.h"
#include "core/toolkit/load_data_helper.h"
#include "core/toolkit/log_facades.h"
#include "core/toolkit/rand_number.h"
#include "core/toolkit/replace_elements.h"
#include "core/toolkit/slider_component.h"
#include "core/toolkit/time_valid.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using engine::GameObject;
using engine::World;
using testing::ElementsAre;

struct Helpers : testing::Test, support::TestEngine {};

TEST(NumberHelpers, RoundToEvenAndShortenWithoutRoundingUp) {
    // All three inputs are exact ties, which go to the even neighbour: 2.5 to 2, 12.5 tenths to
    // 12, and -3.5 hundreds to -4.
    EXPECT_EQ(GameHelper::Round(2.5F, 0), 2);
    EXPECT_EQ(GameHelper::Round(1.25F, 1), 1.2F);
    EXPECT_FLOAT_EQ(GameHelper::Round(-350, -2), -400);

    // From 10000 up, the quotient is cut to one decimal, not rounded: 12399 gives 12.399 and then
    // 12.3K, and 999999 stays below 1M as 999.9K. The large negative number is written in full.
    const std::pair<float, const char*> cases[] = {
        {9999, "9999"},
        {-50000, "-50000"},
        {10000, "10K"},
        {12399, "12.3K"},
        {999999, "999.9K"},
        {1e6F, "1M"},
        {1299999, "1.2M"},
        {2e9F, "2B"},
        {1e12F, "1T"},
        {std::numeric_limits<float>::infinity(), "0T"},
        {3.4e38F, "339999997560352142166641868.8T"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(UtilityGame::ConvertKMT(number), text);
    }
}

TEST(TextHelpers, ReadDatesAndRefuseOtherTexts) {
    const engine::LocalTime expected = *engine::FromCivil({2024, 3, 5, 20, 30, 0});
    EXPECT_EQ(UtilityGame::ConvertStringTime("20240305203000 and more"), expected);
    // These are one digit short, a 30 February, and a letter in the last of the fourteen places
    // that are read.
    for (const char* text : {"2024030520300", "20240230203000", "2024030520300x"}) {
        EXPECT_THROW(UtilityGame::ConvertStringTime(text), std::invalid_argument) << text;
    }
    // With slashes and the year last, the month comes first, so 3/5/2024 is 5 March.
    for (const char* text : {"2024-03-05 20_30_00", "2024/3/5T20:30", " 3/5/2024 8:30 pm "}) {
        EXPECT_EQ(GameHelper::ConvertStringToDateTime(text), expected) << text;
    }
    EXPECT_EQ(GameHelper::ConvertStringToDateTime("2024-03-05"), GameHelper::StartOfDay(expected));
    for (const char* text : {"", "2024-02-30", "3/5/24", "2024-03-05 24_00"}) {
        EXPECT_THROW(GameHelper::ConvertStringToDateTime(text), std::invalid_argument) << text;
    }
}

TEST(TextHelpers, ReadColoursAndItems) {
    const engine::Color none{0, 0, 0, 0};
    // A short form doubles its digits: 3 becomes 33, which is 51 of 255 or 0.2. Without alpha
    // digits the colour is opaque, and unreadable text yields transparent black instead of an
    // exception.
    const std::pair<const char*, engine::Color> cases[] = {
        {"#f03", {1, 0, 0.2F, 1}},
        {"#F003", {1, 0, 0, 0.2F}},
        {"#0033FF", {0, 0.2F, 1, 1}},
        {"#0033FF00", {0, 0.2F, 1, 0}},
        {"Yellow", {1, 1, 0, 1}},
        {"#12345", none},
        {"#12g", none},
        {"fff", none},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(GameHelper::GetColorFromString(text), color) << text;
    }

    EXPECT_THAT(UtilityGame::GetItemsFromString("Resources:Gold:100~2:12:1"),
                ElementsAre(testing::Field(&Item::value, 100), testing::Field(&Item::value, 1)));
    EXPECT_THROW(UtilityGame::GetItemsFromString(""), std::invalid_argument);
}

TEST_F(Helpers, WalkHideAndDestroyChildren) {
    GameObject& a = World::Instance().Create("A");
    GameObject& a1 = a.AddChild("A1");
    GameObject& a2 = a.AddChild("A2");
    GameObject& a21 = a2.AddChild("A21");
    GameObject& b = World::Instance().Create("B");
    EXPECT_EQ(GameStates::Instance()->GameState(), GamePhase::Playing);

    GameHelper::HideAllChilds(a);
    GameHelper::DeleteAllChilds(a2);
    EXPECT_FALSE(a1.Active() || a2.Active());
    // A21 is still listed because DeleteAllChilds takes effect with the next frame, while the
    // immediate variant below needs none. Hidden objects are listed too.
    EXPECT_THAT(GameHelper::GetAllObjectsInScene(), ElementsAre(&a, &a1, &a2, &a21, &b));
    RunFrames();
    EXPECT_TRUE(a2.Children().empty());
    GameHelper::DeleteDestroyImmediateAllChilds(a);
    EXPECT_THAT(GameHelper::GetAllObjectsInScene(), ElementsAre(&a, &b));
}

TEST_F(Helpers, SizeSpritesByTheirProportions) {
    const auto sprite = std::make_shared<engine::Sprite>("wide", R"(<svg width="80" height="20"></svg>)");
    auto& rect = Spawn<engine::RectTransform>();
    const auto& image = rect.Owner().AddComponent<engine::Image>(sprite);
    // The sprite is four times as wide as it is high, so width 200 brings height 50, and height 10
    // brings width 40.
    GameHelper::SetSizeFollowWidth(image, 200);
    EXPECT_EQ(rect.size, glm::vec2(200, 50));
    GameHelper::SetSizeFollowHeight(image, 10);
    EXPECT_EQ(rect.size, glm::vec2(40, 10));

    EXPECT_ANY_THROW(GameHelper::GetRatio());
    Spawn<engine::Camera>();
    engine::Screen::Instance().SetSize({900, 800});
    EXPECT_FLOAT_EQ(GameHelper::GetRatio(), 2);
    EXPECT_FLOAT_EQ(GameHelper::GetSizeScaleOfSprite(Spawn<engine::SpriteRenderer>(sprite)).y, 1.125F);
}

TEST_F(Helpers, ReadAFileInTheEncodingThatItsMarkNames) {
    // The sv suffix keeps the zero bytes, which would end a C string. The UTF-32 mark FF FE 00 00
    // begins with the UTF-16 mark FF FE, so the longer one has to be recognised first.
    for (const std::string_view bytes :
         {"é🔩"sv, "\xEF\xBB\xBFé🔩"sv, "\xFF\xFE\xE9\0\x3D\xD8\x29\xDD"sv, "\xFE\xFF\0\xE9\xD8\x3D\xDD\x29"sv,
          "\xFF\xFE\0\0\xE9\0\0\0\x29\xF5\x01\0"sv}) {
        files.Write("/notes/text", bytes);
        EXPECT_EQ(LoadDataHelper::ReadDataText("/notes/text"), "é🔩");
    }
    EXPECT_THROW(LoadDataHelper::ReadDataText("/notes/missing"), engine::FileError);
}

TEST_F(Helpers, DrawNumbersWithinTheirBoundsFromTheClocksSeed) {
    const float first = RandNumber::Random01();
    RandNumber::ResetRandom();
    // The clock has not moved since the first draw, so reseeding repeats that draw, now shifted by
    // the lower bound.
    EXPECT_EQ(RandNumber::Random(10.0F, 11.0F), 10 + first);
    clock.Advance(1ms);
    RandNumber::ResetRandom();
    EXPECT_NE(RandNumber::Random01(), first);

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // The integer overload leaves out its upper bound, yet equal bounds are accepted and
        // return that number.
        drawn.insert(RandNumber::Random(-1, 2));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(RandNumber::Random(3, 3), 3);
    EXPECT_THROW(RandNumber::Random(4, 3), std::out_of_range);
}

TEST(ListHelpers, ReplaceInPlaceOrLazily) {
    std::vector<int> list{1, 2, 1, 1};
    // This overload changes nothing and reads the list when iterated. It is walked after the edits
    // below, so it turns the later 2, 5, 2, 2 into 8, 5, 8, 8.
    const auto replaced = Extensions::Replace(&std::as_const(list), 2, 8);
    EXPECT_EQ(Extensions::Replace(&list, 7, 5), -1);
    EXPECT_EQ(Extensions::Replace(&list, 2, 5), 1);
    // The old value is a reference to an element that is itself overwritten. The last two ones are
    // still replaced, so the comparison must not follow that reference once the first element has
    // become 2.
    Extensions::ReplaceAll(&list, list.front(), 2);
    EXPECT_THAT(list, ElementsAre(2, 5, 2, 2));
    EXPECT_THAT(std::vector(replaced.begin(), replaced.end()), ElementsAre(8, 5, 8, 8));
    EXPECT_THROW(Extensions::ReplaceAll<std::vector<int>>(nullptr, 1, 2), std::invalid_argument);
}

TEST_F(Helpers, LogAndAssertOnlyWhenTheyShould) {
    const GameObject& context = World::Instance().Create("Board");
    Common::Log("{0}", 1);
    Common::Warning(true, "never");
    Common::Warning(false, 42);
    Common::Warning(false, &context, "{1} of {0}", 3, "two");
    // The format asks for a second argument that is not given, and a fixed error text is logged
    // instead of an exception leaving the call.
    Common::LogWarning(nullptr, "{0}-{1}", 1);
    Log::Info(std::string("text"));
    Log::Error(nullptr);
    EXPECT_THAT(log.Lines(),
                ElementsAre("42", "two of 3 (Board)", "Error Content!", "Info : text", "Error : "));

    Common::Assert(true, "{0}", 1);
    EXPECT_THAT([] { Common::Assert(false, "{0} left", 2); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("2 left")));
}

TEST_F(Helpers, ASliderComponentPassesOnChangesOnceItHasStarted) {
    GameObject& object = Spawn<engine::RectTransform>().Owner();
    object.AddComponent<engine::Slider>();
    auto& wrapper = object.AddComponent<SliderComponent>();
    std::vector<float> heard;
    wrapper.action.Add([&](float value) { heard.push_back(value); });
    wrapper.SetSliderValue(0.5F);
    RunFrames();
    // The slider clamps 7 to 1. The earlier 0.5 was set before the first frame and is not heard.
    wrapper.SetSliderValue(7);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Helpers, ACountdownBarCallsBackTheFrameAfterItIsEmptyAndMayBeShownAgainFromThere) {
    GameObject& object = World::Instance().Create("Countdown");
    const auto& bar = object.AddChild("Bar").AddComponent<engine::Image>();
    auto& countdown = object.AddComponent<TimeValid>();
    int calls = 0;
    countdown.OnShow(1s, [&] {
        // The callback restarts the countdown that is running it and then still uses its own
        // captures, so its closure has to stay alive until it returns.
        countdown.OnShow(0s, [&] { ++calls; });
        ++calls;
    });
    RunFor(0.25s);
    UtilityGame::PauseGame();
    RunFor(1s);
    UtilityGame::UnPauseGame();
    EXPECT_NEAR(bar.FillAmount(), 0.75F, 0.01F);

    ASSERT_TRUE(RunUntil([&] { return bar.FillAmount() == 0; }));
    // Counting starts on the frame that empties the bar: no call yet, the outer callback one frame
    // later, the inner one after another, and then no more.
    for (const int expected : {0, 1, 2, 2}) {
        EXPECT_EQ(calls, expected);
        RunFrames();
    }
}

TEST_F(Helpers, TheFrameCounterSettlesOnTheFrameRateInTheTopLeftCorner) {
    const auto& counter = Spawn<FPS_Counter>();
    RunFor(2s);
    engine::DrawList list;
    list.screenSize = {540, 960};
    // Forty pixels to a unit, y pointing up and the origin at the centre: the world point (-6.75,
    // 12) lands on pixel (0, 0).
    list.worldToScreen = {{40, 0}, {0, -40}, {270, 480}};
    counter.Draw(list);

    ASSERT_EQ(list.Commands().size(), 1U);
    const auto& label = std::get<engine::TextCommand>(list.Commands().front());
    EXPECT_EQ(list.TextOf(label), "16.7 ms (60 fps)");
    const glm::vec2 topLeft = list.worldToScreen.Point(label.placement.Point({0, label.fontSize / 2}));
    EXPECT_NEAR(topLeft.x, 0, 0.01F);
    EXPECT_NEAR(topLeft.y, 0, 0.01F);
}

} // namespace
