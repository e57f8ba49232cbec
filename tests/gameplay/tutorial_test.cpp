#include <glm/geometric.hpp>

#include "gameplay/boosters/booster_controller.h"
#include "support/screens_test.h"

namespace {

using namespace std::chrono_literals;
using support::FindShown;
using support::IsShown;

class TutorialTest : public ScreensTest {
protected:
    /// Whether the fingertip comes to the point within one stroke there and back.
    bool HandReaches(glm::vec2 point) {
        return RunUntil(
            [&] { return IsShown("hand") && glm::distance(FindShown("hand")->Position(), point) < 0.1F; },
            1.1s);
    }

    bool HandReaches(std::string_view button) { return HandReaches(FindShown(button)->Position()); }

    /// Two bars on the screws of holes 0 to 3; a fifth screw can go to and fro between holes 4 and 5.
    static support::LevelSketch Playground() {
        return support::LevelSketch({{-4, 0}, {-1, 0}, {1, 0}, {4, 0}, {-4, 4}, {-1, 4}, {1, 4}, {4, 4}},
                                    {0, 1, 2, 3, 4})
            .Bar(0, 1)
            .Bar(2, 3);
    }

    void MoveInVain(int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(Puzzle().ScrewInHole(4) ? MoveScrew(4, 5) : MoveScrew(5, 4));
        }
        RunFor(1.1s);
    }
};

/// A player who has never been past level 1.
class WalkthroughTest : public TutorialTest {
    void SetUp() override { LoadLevel(1); }
};

TEST_F(WalkthroughTest, TheHandLeadsThroughTheFirstMoveOnTheFirstPlayOnly) {
    EXPECT_TRUE(HandReaches(Puzzle().HolePoint(1)));
    TapHole(0);
    TapHole(1);
    EXPECT_TRUE(HandReaches(Puzzle().HolePoint(0)));
    TapHole(1);
    EXPECT_TRUE(HandReaches(Puzzle().HolePoint(1)));

    LoadLevel(1);
    ASSERT_TRUE(MoveScrew(1, 0));
    EXPECT_FALSE(IsShown("hand"));

    LoadLevel(2);
    LoadLevel(1);
    EXPECT_FALSE(IsShown("hand"));
}

TEST_F(TutorialTest, TheLevelThatUnlocksABoosterPointsAtItUntilItIsClicked) {
    for (const auto& [level, button] :
         {std::pair(4, "Boosters/ScrewDriver"), std::pair(9, "Boosters/Bomb")}) {
        for (int play = 0; play < 2; ++play) {
            LoadLevel(level);
            EXPECT_TRUE(HandReaches(button));
        }
        Click(button);
        EXPECT_FALSE(IsShown("hand"));
        Puzzle().boosterController->FinishBooster(false);
    }
    // The restarted hint of level 4 has left no listener on its button.
    LoadLevel(9);
    Click("Boosters/ScrewDriver");
    EXPECT_TRUE(IsShown("hand"));
}

TEST_F(TutorialTest, HalfAMinuteWithoutATapSuggestsTheBomb) {
    LoadLevel(Playground(), 8);
    RunFor(35s);
    EXPECT_FALSE(IsShown("hand"));

    LoadLevel(Playground(), 10);
    RunFor(20s);
    Tap({0, -5});
    RunFor(29.5s);
    EXPECT_FALSE(IsShown("hand"));
    RunFor(1.5s);
    EXPECT_TRUE(HandReaches("Boosters/Bomb"));

    // The hint has stopped the other watcher too, and a click on a booster starts both again.
    MoveInVain(12);
    EXPECT_TRUE(HandReaches("Boosters/Bomb"));
    Click("Boosters/Bomb");
    RunFor(29s);
    EXPECT_FALSE(IsShown("hand"));
    RunFor(3s);
    EXPECT_TRUE(IsShown("hand"));
}

TEST_F(TutorialTest, TwelveMovesWithoutABarFallingSuggestTheScrewdriver) {
    LoadLevel(Playground(), 3);
    MoveInVain(12);
    EXPECT_FALSE(IsShown("hand"));

    LoadLevel(Playground(), 5);
    MoveInVain(9);
    ASSERT_TRUE(MoveScrew(0, 6) && MoveScrew(1, 7));
    ASSERT_TRUE(RunUntil([] { return Puzzle().BarList().size() == 1; }));
    MoveInVain(12);
    EXPECT_FALSE(IsShown("hand"));
    MoveInVain(1);
    EXPECT_TRUE(HandReaches("Boosters/ScrewDriver"));
}

} // namespace
