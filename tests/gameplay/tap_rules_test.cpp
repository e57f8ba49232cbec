/*
 * Pins down what a tap does, depending on where it lands, what is held and whether a booster is
 * armed. The tests load sketched boards, tap points in world coordinates and then ask the puzzle
 * which screw sits in which hole. A lifted screw still counts as being in its hole until it is put
 * into another one, and the checks build on that. The last test goes below taps and reports raw
 * touches to the input system.
 */
#include <optional>

#include "data/db_controller.h"
#include "engine/scene/time.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/input_manager.h"
#include "gameplay/pieces/screw.h"
#include "puzzle_test.h"
#include "support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
using support::LevelSketch;
using testing::ElementsAre;

class TapRulesTest : public PuzzleTest {
protected:
    // The names are indices into the hole list of Level, so both must keep the same order.
    enum Hole { kLeft, kRight, kCovered, kFree, kNearFree, kLockedFull, kLockedEmpty, kBesideLocked, kCount };

    static LevelSketch Level() {
        LevelSketch level({{-3, 0}, {3, 0}, {0, 0.8F}, {0, 4}, {0.6F, 4}, {-3, -4}, {3, -4}, {-2, -4}},
                          {kLeft, kRight, kLockedFull, kBesideLocked});
        // The hole index is the third number, a float whose fraction is dropped: 6.9 locks hole 6,
        // not its neighbour 7, which a later test lifts freely.
        level.lockedHoles = {{5, 6, kLockedFull}, {5, 6, float{kLockedEmpty} + 0.9F}};
        return level.Bar(kLeft, kRight);
    }

    // Gives nothing for a null screw, so an empty hand can be compared with an empty expected
    // value.
    static std::optional<int> HoleOf(const Screw* screw) {
        for (int hole = 0; hole < kCount && screw != nullptr; ++hole) {
            if (Puzzle().ScrewInHole(hole) == screw) {
                return hole;
            }
        }
        return std::nullopt;
    }
};

TEST_F(TapRulesTest, EachTapLiftsPlacesSwitchesOrDoesNothing) {
    constexpr glm::vec2 kOnLeft(-3, 0);
    // Screws are reached from between 0.59 and 0.61 away, free holes from between 0.65 and 0.67.
    // Within reach, the order in the file decides, not the distance. The tap at x -2.45 is 0.55
    // from the locked screw and 0.45 from the later one, yet the locked one takes it and nothing
    // is lifted. Likewise x 0.5 goes to the hole at 0 rather than the one at 0.6.
    const struct {
        const char* what;
        std::vector<glm::vec2> taps;
        std::optional<int> held;
        int leftScrewEndsIn = kLeft;
    } cases[] = {
        {"just within a screw's reach", {{-3, 0.59F}}, kLeft},
        {"just beyond it", {{-3, 0.61F}}, {}},
        {"a locked screw", {{-3, -4}}, {}},
        {"a locked screw hides a later one", {{-2.45F, -4}}, {}},
        {"back into its own hole", {kOnLeft, kOnLeft}, {}},
        {"just within a free hole's reach", {kOnLeft, {0, 4.65F}}, {}, kFree},
        {"just beyond it", {kOnLeft, {0, 4.67F}}, kLeft},
        {"the first hole in the file, not the nearest", {kOnLeft, {0.5F, 4}}, {}, kFree},
        {"a covered hole", {kOnLeft, {0, 0.8F}}, kLeft},
        {"a locked hole", {kOnLeft, {3, -4}}, kLeft},
        {"no switch to a locked screw", {kOnLeft, {-3, -4}}, kLeft},
        {"a switch", {kOnLeft, {3, 0}}, kRight},
        {"a switch, then back", {kOnLeft, {3, 0}, {3, 0}}, {}},
    };
    for (const auto& [what, taps, held, leftScrewEndsIn] : cases) {
        LoadLevel(Level());
        // Remembered before the taps, so this same screw can be followed wherever it ends up.
        const Screw* screw = Puzzle().ScrewInHole(kLeft);
        bool changed = false;
        Puzzle().screwChanged.Add([&changed] { changed = true; });
        for (const glm::vec2 tap : taps) {
            Tap(tap);
        }
        EXPECT_EQ(HoleOf(Puzzle().HeldScrew()), held) << what;
        EXPECT_EQ(HoleOf(screw), leftScrewEndsIn) << what;
        EXPECT_EQ(screw->Owner().Position(), Puzzle().HolePoint(leftScrewEndsIn)) << what;
        // The event marks a screw in a new hole. Lifting, switching and putting back don't raise
        // it.
        EXPECT_EQ(changed, leftScrewEndsIn != kLeft) << what;
    }
}

TEST_F(TapRulesTest, AnArmedBoosterTakesTheNextTapAndIsSpentOnlyOnATarget) {
    // Three bars cross at the origin: the one on 2-3 lies on top. Hole 6 is locked.
    LevelSketch level({{-3, 0}, {3, 0}, {0, 3}, {0, -3}, {-3, -3}, {3, 3}, {5, 0}}, {0, 1, 2, 3, 4, 5, 6});
    // The third argument is the layer, and the highest one wins where bars overlap: a bomb at the
    // origin empties holes 2 and 3. At (2, 0) only the bar on 0-1 lies under the tap.
    level.Bar(0, 1, 2).Bar(2, 3, 3).Bar(4, 5, 1).lockedHoles = {{5, 6, 6}};
    const struct {
        const char* booster;
        glm::vec2 tap;
        std::vector<int> emptied;
    } cases[] = {
        {"ScrewDriver", {-3, 0.5F}, {0}}, {"ScrewDriver", {5, 0}, {}}, {"ScrewDriver", {0, 0}, {}},
        {"Bomb", {0, 0}, {2, 3}},         {"Bomb", {2, 0}, {0, 1}},    {"Bomb", {-3, 3}, {}},
    };
    // Goes past levels 4 and 9, where the boosters unlock; the sketch is then loaded under a lower
    // number.
    LoadLevel(20);
    DBController::Instance()->SetBombBoostCount(10);
    DBController::Instance()->SetScrewDriverBoostCount(10);
    // Adding up both kinds also reveals a charge to the booster that wasn't armed when nothing
    // should be spent.
    const auto stock = [] {
        return BoosterCount(BoosterType::Bomb) + BoosterCount(BoosterType::ScrewDriver);
    };

    for (const auto& [booster, tap, emptied] : cases) {
        SCOPED_TRACE(testing::Message() << booster << " at " << tap.x << ", " << tap.y);
        LoadLevel(level);
        const int before = stock();
        // Lifts a screw first, to show that arming a booster puts it back down.
        TapHole(1);
        support::ClickWhenReady(*this, std::string("Boosters/") + booster);
        EXPECT_EQ(Puzzle().HeldScrew(), nullptr);

        Tap(tap);
        std::vector<int> empty{0, 1, 2, 3, 4, 5, 6};
        // Every hole starts full, so what remains in the list are the holes the booster has
        // emptied.
        std::erase_if(empty, [](int hole) { return Puzzle().ScrewInHole(hole) != nullptr; });
        EXPECT_EQ(empty, emptied);
        EXPECT_EQ(before - stock(), emptied.empty() ? 0 : 1);
        // A miss disarms the booster just as a hit does, though it costs nothing.
        EXPECT_FALSE(Puzzle().boosterController->IsActivating());
        EXPECT_EQ(Puzzle().HeldScrew(), nullptr);
    }
}

TEST_F(TapRulesTest, TheTwoBoostersAloneCanClearALevel) {
    LoadLevel(20);
    LoadLevel(OneBar());
    RunFor(1s);

    support::ClickWhenReady(*this, "Boosters/ScrewDriver");
    TapHole(0);
    RunFor(4s);
    ASSERT_THAT(Puzzle().BarList(), testing::SizeIs(1));
    support::ClickWhenReady(*this, "Boosters/Bomb");
    // With one screw gone the bar can swing on the other, so its position is read only now.
    Tap(Bar(0).Owner().Position());

    EXPECT_TRUE(AwaitState(GameState::Complete, 3s));
    EXPECT_EQ(BoosterCount(BoosterType::ScrewDriver), 1);
    EXPECT_EQ(BoosterCount(BoosterType::Bomb), 0);
}

TEST_F(TapRulesTest, AScrewLiftedInItsVeryFirstFrameStillAnimates) {
    LoadLevel(Level());
    const engine::Animator& animator = *Puzzle().ScrewInHole(kBesideLocked)->render;
    audio.played.clear();

    // The first round lifts the screw and the second puts it back. Each move must start at once
    // and settle into its idle state within a second.
    for (const std::string move : {"Up", "Down"}) {
        TapHole(kBesideLocked);
        EXPECT_EQ(animator.Current()->Name(), move);
        RunFor(1s);
        EXPECT_EQ(animator.Current()->Name(), move + "_Idle");
    }
    EXPECT_THAT(audio.played, ElementsAre("sounds/screw_lift", "sounds/screw_put"));
}

TEST_F(TapRulesTest, EveryFingerIsPublishedByPhaseButOnlyTheFirstPlays) {
    using engine::TouchPhase;
    LoadLevel(Level());
    std::string heard;
    const auto listen = [&](InputManager::TouchEvent& event, char name) {
        // One event can carry several touches, and each adds a letter: two fingers landing in the
        // same frame give "vv".
        event.Add(
            [&heard, name](std::span<const WorldTouch> touches) { heard.append(touches.size(), name); });
    };
    listen(InputManager::OnTouchDown, 'v');
    listen(InputManager::OnTouchDrag, '-');
    listen(InputManager::OnTouchEnd, '^');
    const auto report = [](int finger, TouchPhase phase, glm::vec2 point) {
        engine::Input::Instance().Report({finger, phase, engine::Camera::Main()->WorldToScreen(point)});
    };

    Tap(Puzzle().HolePoint(kLeft), 1);
    EXPECT_EQ(Puzzle().HeldScrew(), nullptr);

    // Finger 1 is reported ahead of finger 0, yet finger 0 plays: its number decides, not the
    // order of arrival.
    report(1, TouchPhase::Began, Puzzle().HolePoint(kLeft));
    report(0, TouchPhase::Began, Puzzle().HolePoint(kRight));
    RunFrames(3);
    EXPECT_EQ(HoleOf(Puzzle().HeldScrew()), kRight);

    report(0, TouchPhase::Moved, {0, 0});
    RunFrames();
    report(0, TouchPhase::Canceled, {0, 0});
    RunFrames();
    // Touches are still published while game time stands still, which accounts for the last dash.
    engine::Time::Instance().SetScale(0);
    report(1, TouchPhase::Moved, {0, 0});
    RunFrames(2);
    EXPECT_EQ(heard, "v^vv--^-");
}

} // namespace
