/*
 * Plays small levels with keys, locks and bombs and checks what opens, explodes and falls. The
 * level sketches place the pieces, moving a screw sets a bar swinging, and the physics brings it
 * to the key or bar it should touch. The tests then wait for the result and look at the puzzle,
 * the active pieces of the pool and the sounds played.
 */
#include <functional>

#include "data/db_controller.h"
#include "engine/scene/scene_manager.h"
#include "puzzle_test.h"
#include "support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
using support::LevelSketch;

class KeysAndBombsTest : public PuzzleTest {
protected:
    /// Swinging from hole 0, the bar passes through the key of hole 2.
    static LevelSketch KeyLevel() {
        LevelSketch level = OneBar();
        // Puts a key at (-1, -3) for the lock on hole 2.
        level.lockedHoles = {{-1, -3, 2}};
        return level;
    }

    /// Swinging from hole 0, the bomb's bar strikes the bar on 4 and 5. The screw of hole 6 holds nothing.
    static LevelSketch BombLevel() {
        LevelSketch level({{-2, 4}, {2, 4}, {-4, 7}, {4, 7}, {-5, 0}, {4, 0}, {4, 2}}, {0, 1, 4, 5, 6});
        // The last number is the index of the bar that carries the bomb, here the one on holes 0
        // and 1, which is added second.
        level.bombBars = {{1, 0, 1}};
        return level.Bar(4, 5).Bar(0, 1);
    }
};

TEST_F(KeysAndBombsTest, AKeyThatABarTouchesOpensItsLock) {
    LoadLevel(KeyLevel());
    RunFor(2s);
    EXPECT_FALSE(MoveScrew(0, 2));

    ASSERT_TRUE(MoveScrew(1, 3));
    ASSERT_TRUE(RunUntil([] { return !Puzzle().IsHoleLocked(2); }, 2s));
    EXPECT_EQ(InPlay(PoolInstanceType::HoleKey) + InPlay(PoolInstanceType::HoleLock), 0);
    EXPECT_TRUE(MoveScrew(0, 2));
    EXPECT_TRUE(AwaitState(GameState::Complete));
    EXPECT_EQ(TimesPlayed("key"), 1);
}

TEST_F(KeysAndBombsTest, AKeyInFlightDoesNotOpenTheLockOfTheRestartedLevel) {
    LoadLevel(KeyLevel(), 1);
    ASSERT_TRUE(MoveScrew(1, 3));
    // The sound comes at the touch, before the lock opens, so the restart falls within the flight
    // of the key.
    ASSERT_TRUE(RunUntil([this] { return TimesPlayed("key") == 1; }, 2s));

    Puzzle().RestartLevel();
    RunFor(2s);
    EXPECT_TRUE(Puzzle().IsHoleLocked(2));
    const auto keys = PoolManager::Instance()->GetActiveListOf(PoolInstanceType::HoleKey);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0]->Owner().Position(), glm::vec2(-1, -3));
}

TEST_F(KeysAndBombsTest, ABombBlowsTheScrewsOutOfTheBarItStrikesEvenOneThatIsHeld) {
    LoadLevel(BombLevel());
    const PlayBar& carrier = Bar(1);
    RunFor(1s);
    ASSERT_TRUE(MoveScrew(1, 3));
    // The screw of hole 4 is in the player's hand when the bomb goes off, and the blast must take
    // it too. The later tap on hole 2 would set it down there if it were still held.
    TapHole(4);
    ASSERT_NE(Puzzle().HeldScrew(), nullptr);

    ASSERT_TRUE(RunUntil([] { return InPlay(PoolInstanceType::ExplosionFx) == 1; }, 2s));
    EXPECT_EQ(InPlay(PoolInstanceType::BombComponent), 0);
    EXPECT_EQ(Puzzle().HeldScrew(), nullptr);
    TapHole(2);
    // Holes 4 and 5 held the struck bar and are emptied. The carrier's screw in 0 and the loose
    // one in 6 stay.
    for (const auto& [hole, hasScrew] : {std::pair(0, true), {2, false}, {4, false}, {5, false}, {6, true}}) {
        EXPECT_EQ(Puzzle().ScrewInHole(hole) != nullptr, hasScrew) << hole;
    }

    RunFor(3s);
    EXPECT_THAT(Puzzle().BarList(), testing::ElementsAre(&carrier));
    EXPECT_EQ(InPlay(PoolInstanceType::ExplosionFx), 0);
    EXPECT_EQ(TimesPlayed("boom"), 1);
}

TEST_F(KeysAndBombsTest, ABarBlownFreeFallsPastEveryScrewToTheDetector) {
    // The bar of the riding bomb's strike would land on the two spare screws of holes 7 and 8.
    LevelSketch struck = BombLevel();
    struck.board.holes.insert(struck.board.holes.end(), {{-3, -1.5F}, {2, -1.5F}});
    struck.screwPosIndex.insert(struck.screwPosIndex.end(), {7, 8});
    // The bar on holes 2 and 3, on a layer of its own, lies just above the screws of the bar below it.
    const auto across = [](std::vector<int> screws) {
        return LevelSketch({{-3, 0}, {3, 0}, {-2, 1.1F}, {2, 1.1F}}, std::move(screws))
            .Bar(0, 1)
            .Bar(2, 3, 2);
    };
    const auto bomb = [this](glm::vec2 tap) {
        // The tap point is captured by value because the returned function outlives this call.
        return [this, tap] {
            support::ClickWhenReady(*this, "Boosters/Bomb");
            Tap(tap);
        };
    };
    const struct {
        const char* what;
        LevelSketch level;
        std::function<void()> strike;
        // Index of the bar that must fall; the other one, 1 - freed, must stay.
        int freed;
    } cases[] = {
        {"struck by a riding bomb", struck, [this] { ASSERT_TRUE(MoveScrew(1, 3)); }, 0},
        {"bombed on its own screws", across({0, 1, 2, 3}), bomb({0, 1.4F}), 1},
        {"bombed where it rests on other screws", across({0, 1}), bomb({0, 1.4F}), 1},
    };
    LoadLevel(kPlainLevel);
    for (const auto& [what, level, strike, freed] : cases) {
        SCOPED_TRACE(what);
        DBController::Instance()->SetBombBoostCount(1);
        // The bomb button unlocks at level 9, so at level 10 it can be used.
        LoadLevel(level, 10);
        RunFor(1s);
        // Looked up before the strike, since indices shift once the freed bar has left the list.
        const PlayBar& other = Bar(1 - freed);
        strike();
        EXPECT_TRUE(RunUntil([&] { return Puzzle().BarList().size() == 1; }, 3s));
        EXPECT_THAT(Puzzle().BarList(), testing::ElementsAre(&other));
        EXPECT_EQ(TimesPlayed("boom"), 1);
        audio.played.clear();
    }
}

TEST_F(KeysAndBombsTest, PiecesWithoutATemplateAreLeftOutAndTheRestPlaysOn) {
    Launch();
    // The templates are taken out when a scene has loaded, in time for the level to find them
    // gone. The pool is tested first, as a scene may come without one.
    engine::SceneManager::Instance().sceneLoaded.Add([](const std::string& /*name*/) {
        if (const auto& pool = PoolManager::Instance()) {
            std::erase_if(pool->objects, [](const PoolObject& entry) {
                return entry.instanceType == PoolInstanceType::UShapedBar ||
                       entry.instanceType == PoolInstanceType::HoleLock;
            });
        }
    });
    LevelSketch level = KeyLevel();
    // Inserted in front, the bar without a template has index 0 and the good one index 1. The
    // first bomb loses its bar and is left out with it, and the second rides the bar that has
    // become Bar(0) in play.
    level.bars.insert(level.bars.begin(), {.type = BarType::UShapedBar});
    level.bombBars = {{0, 0, 0}, {0, 0, 1}};
    LoadLevel(level);

    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("UShapedBar")));
    ASSERT_EQ(Puzzle().BarList().size(), 1);
    const auto bombs = PoolManager::Instance()->GetActiveListOf(PoolInstanceType::BombComponent);
    ASSERT_EQ(bombs.size(), 1);
    EXPECT_EQ(bombs[0]->Owner().Parent(), &Bar(0).Owner());
    // The first start offers the daily gift in front of the board.
    support::ClickWhenReady(*this, "Daily/Claim");
    FreeTheBar();
    EXPECT_TRUE(AwaitState(GameState::Complete));
}

} // namespace
