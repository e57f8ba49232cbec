/*
 * Renders levels into the miniature and compares where its visible pieces end up with the level's
 * own coordinates. `FullLevel` supplies one level with every kind of piece that the tests look at,
 * which they render whole, after a smaller level, or with parts spoilt. `Places` turns what is on
 * screen back into level units, leaving out hidden children, since the miniature keeps those for
 * reuse.
 */
#include "app/screens/miniature.h"

#include <cmath>

#include <gmock/gmock.h>

#include "app/screens/widgets.h"
#include "support/level_sketch.h"
#include "support/puzzle_driver.h"
#include "ui/miniature/level_renderer_ui.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Where the active children of `parent` are, in tenths of a level unit.
std::vector<std::pair<long, long>> Places(const LevelRendererUI& miniature,
                                          const engine::GameObject& parent) {
    std::vector<std::pair<long, long>> places;
    for (const engine::GameObject* child : parent.Children()) {
        if (child->Active()) {
            // Going through the miniature's own space and dividing by its scale undoes the screen
            // layout. Whole tenths can be compared exactly: -0.5 becomes -5.
            const glm::vec2 place =
                miniature.Owner().InverseTransformPoint(child->Position()) * 10.0F / miniature.screenScale;
            places.emplace_back(std::lround(place.x), std::lround(place.y));
        }
    }
    return places;
}

class Miniature : public testing::Test, public support::TestEngine {
protected:
    Miniature() {
        miniature.Init();
        // With the board at the origin, expected places are simply level coordinates times ten.
        miniature.boards[0].obj->SetAnchoredPosition({0, 0});
    }

    auto Under(const engine::Ref<engine::GameObject>& layer) const { return Places(miniature, *layer); }
    auto Shown(const LevelRendererUI::Images& images) const {
        // The images are reached through the parent of the first one, so the list must not be
        // empty, even when nothing is shown.
        return Places(miniature, *images[0]->Owner().Parent());
    }

    std::vector<std::string> HigherBarSprites() const {
        std::vector<std::string> names;
        for (const engine::GameObject* bar : miniature.barLayer2->Children()) {
            if (bar->Active()) {
                names.push_back(bar->GetComponent<engine::Image>().sprite->Name());
            }
        }
        return names;
    }

    static LevelData FullLevel() {
        // The screws name their holes by index, the second before the first, which leaves the
        // third hole free for the lock.
        support::LevelSketch level({{-2, 0}, {2, 0}, {0, 3}}, {1, 0});
        // The bars are listed from the top layer down, so a test can tell drawing order from list
        // order.
        level.bars = {
            {.layer = 3, .position = {1, 1}, .size = {4, 1}, .holes = {{1, 0}}, .flip = true},
            {.type = BarType::SmallLShapedBar, .layer = 2, .zRotation = 90, .holes = {{1, 0}}, .flip = true},
            {.layer = 1, .position = {0, -2}, .size = {4, 1}, .holes = {{-1, 0}}},
        };
        level.lockedHoles = {{4, 5, 2}};
        // The third number is the index of the bar that carries the bomb. Two of them name the
        // same bar, and only the first of these is drawn.
        level.bombBars = {{0.5F, 0, 1}, {-0.5F, 0, 1}, {0, 0, 2}};
        return level;
    }

    LevelRendererUI& miniature = app::BuildMiniature(app::CreateCanvas("HUD", 0));
};

TEST_F(Miniature, PutsEveryPieceWhereTheLevelHasIt) {
    miniature.RenderLevel(FullLevel());

    EXPECT_THAT(Under(miniature.holeLayer0), ElementsAre(Pair(-20, 0), Pair(20, 0), Pair(0, 30)));
    EXPECT_THAT(Under(miniature.barLayer1), ElementsAre(Pair(0, -20)));
    EXPECT_THAT(Under(miniature.holeLayer1), ElementsAre(Pair(-10, -20)));
    // The lower layer comes first, although the level lists it second.
    EXPECT_THAT(HigherBarSprites(), ElementsAre("bars/small_l_2", "bars/rectangle_3"));
    // The shape is mirrored and then turned; the rectangle ignores its flip.
    EXPECT_THAT(Under(miniature.holeLayer2), ElementsAre(Pair(0, -10), Pair(20, 10)));
    EXPECT_THAT(Shown(miniature.screws), ElementsAre(Pair(20, 0), Pair(-20, 0)));
    EXPECT_THAT(Shown(miniature.lockers), ElementsAre(Pair(0, 30)));
    EXPECT_THAT(Shown(miniature.unLockers), ElementsAre(Pair(40, 50)));
    // The bomb at 0.5 on the L shape goes the same way, to {0, -0.5}. The other sits in the middle
    // of the lowest bar.
    EXPECT_THAT(Shown(miniature.bombs), ElementsAre(Pair(0, -5), Pair(0, -20)));
}

TEST_F(Miniature, ASmallerLevelHidesTheSurplusAndALaterOneReusesIt) {
    miniature.RenderLevel(FullLevel());
    const std::size_t objects = engine::World::Instance().ActiveObjects().size();
    // The count of active objects would miss surplus that is merely hidden, so the size of the
    // hole list is compared as well.
    const std::size_t holes = miniature.holes.size();

    miniature.RenderLevel(support::LevelSketch({{1, 1}}, {0}));
    EXPECT_THAT(Shown(miniature.screws), ElementsAre(Pair(10, 10)));
    for (const auto& gone :
         {Under(miniature.barLayer1), Under(miniature.barLayer2), Under(miniature.holeLayer2),
          Shown(miniature.lockers), Shown(miniature.unLockers), Shown(miniature.bombs)}) {
        EXPECT_THAT(gone, IsEmpty());
    }

    miniature.RenderLevel(FullLevel());
    EXPECT_EQ(engine::World::Instance().ActiveObjects().size(), objects);
    EXPECT_EQ(miniature.holes.size(), holes);
}

TEST_F(Miniature, DrawsWhatItCanOfIncompleteData) {
    LevelData level = FullLevel();
    level.board.type = BarType::BigCircleBar;
    // Layer 20 is drawn with the sprite for 6, while the unknown type below is left out
    // altogether.
    level.bars[0].layer = 20;
    level.bars[1].type = static_cast<BarType>(99);
    // Of these indices only 2 names one of the three holes. The lock's 7 is out of range in the
    // same way.
    level.screwPosIndex = {-1, 2, 3};
    level.lockedHoles = {{4, 5, 7}};
    // The first bomb's bar is not drawn and 1e30 is far beyond any index, so only the bomb on bar
    // 0, at {1, 1}, remains.
    level.bombBars = {{0, 0, 1}, {0, 0, 1e30F}, {0, 0, 0}};
    miniature.RenderLevel(level);

    EXPECT_THAT(HigherBarSprites(), ElementsAre("bars/rectangle_6"));
    EXPECT_THAT(Shown(miniature.screws), ElementsAre(Pair(0, 30)));
    EXPECT_THAT(Shown(miniature.lockers), IsEmpty());
    EXPECT_THAT(Shown(miniature.bombs), ElementsAre(Pair(10, 10)));
}

TEST(MiniatureInTheGame, FollowsEachLevelLoad) {
    support::PuzzleDriver game;
    game.LoadLevel(1);
    // The bar between the two holes has its middle at x = (-2 + 4) / 2 = 1 and y = 1. Finding it
    // alone shows that the bars of level 1 are gone.
    game.LoadLevel(support::LevelSketch({{-2, 1}, {4, 1}}, {0, 1}).Bar(0, 1));

    const LevelRendererUI& miniature = *game.Puzzle().levelRendererUi;
    EXPECT_THAT(Places(miniature, *miniature.barLayer1), ElementsAre(Pair(10, 10)));
}

} // namespace
