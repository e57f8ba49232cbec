/*
 * Checks the collider outlines of bars and then their behaviour under simulated physics: hanging
 * on screws, falling, landing and tipping in the wind. The outline tests set holes on a pooled bar
 * and inspect the polygon it builds. The physics tests load a sketched level, let time run and
 * compare positions, bar counts and sounds.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "gameplay/pieces/custom_bar.h"
#include "gameplay/pieces/rectangle_bar.h"
#include "puzzle_test.h"

namespace {

using namespace std::chrono_literals;
using support::LevelSketch;
using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, glm::vec2(x, y)) < 1e-4F;
}

class BarTest : public PuzzleTest {
protected:
    template <class T>
    T& Take(PoolInstanceType key) {
        LoadLevel(OneBar());
        return *PoolManager::Instance()->GetInstanceOf<T>(key);
    }

    /// The furthest that any point of the bar strays from where it is now, over `duration`.
    float Sway(const PlayBar& bar, engine::Seconds duration) {
        const glm::vec2 tip = bar.Holes().back();
        const glm::vec2 start = bar.Owner().TransformPoint(tip);
        float sway = 0;
        // The condition is there for its side effect: it samples the distance each time it is
        // asked and returns false, so the run lasts the full duration.
        RunUntil(
            [&] {
                sway = std::max(sway, glm::distance(bar.Owner().TransformPoint(tip), start));
                return false;
            },
            duration);
        return sway;
    }
};

TEST_F(BarTest, ARectanglesOutlineVisitsItsHolesRowByRow) {
    auto& bar = Take<RectangleBar>(PoolInstanceType::RectangleBar);
    const auto outlineWith = [&](const std::vector<glm::vec2>& holes) {
        bar.SetShape(4, 2, holes);
        return bar.GetColliderPoints();
    };

    EXPECT_THAT(outlineWith({}), ElementsAre(IsAt(-2, 1), IsAt(-2, -1), IsAt(2, -1), IsAt(2, 1)));

    // The holes are given right to left, yet the outline meets the left one first. It enters from
    // the left edge, follows the left circle to (-0.55, 0), goes round the right circle and
    // returns to that same point, so one closed loop cuts out both holes.
    const engine::Polygon pair = outlineWith({{1, 0}, {-1, 0}});
    ASSERT_EQ(pair.size(), 34);
    EXPECT_THAT(pair[1], IsAt(-2, 0));
    EXPECT_THAT(pair[2], IsAt(-1.451F, -0.001F));
    // Rounding to three decimals lets find compare exactly; 0.549 is the left rim of the hole at x
    // = 1.
    const auto rightCircle =
        std::ranges::find(pair, 0.549F, [](glm::vec2 point) { return std::round(point.x * 1000) / 1000; });
    ASSERT_NE(rightCircle, pair.end());
    EXPECT_THAT(rightCircle[-1], IsAt(-0.55F, 0));
    EXPECT_THAT(rightCircle[13], IsAt(-0.55F, 0));

    for (const auto& [height, rows] : {std::pair(0.44F, 1), std::pair(0.45F, 2)}) {
        const engine::Polygon outline = outlineWith({{-1, 0}, {1, height}});
        // An x of -2 occurs at the two left corners and twice for each row, on the way in and on
        // the way out: 4 for one row, 6 for two. A height difference of 0.45 starts a new row,
        // 0.44 does not.
        EXPECT_EQ(std::ranges::count(outline, -2, &glm::vec2::x), 2 + 2 * rows) << height;
        EXPECT_FALSE(bar.IsHoleCovered(bar.Owner().TransformPoint({1, height}))) << height;
        EXPECT_TRUE(bar.IsPointInsideCollider(bar.Owner().TransformPoint({0, height}))) << height;
    }
}

TEST_F(BarTest, AFixedShapeSkipsAHoleThatMissesItAndForgetsEarlierHoles) {
    auto& bar = Take<CustomBar>(PoolInstanceType::BigCircleBar);
    const std::size_t bare = bar.GetColliderPoints().size();

    log.Clear();
    bar.SetHoles(std::vector<glm::vec2>{{0, 50}, {1, 1}, {-1, -1}});
    EXPECT_THAT(log.Errors(), ElementsAre("New Circle is separated from original shape"));
    // The hole at (0, 50) is logged and adds no points; the other two add 27 each.
    EXPECT_EQ(bar.GetColliderPoints().size(), bare + 27 + 27);
    EXPECT_FALSE(bar.IsPointInsideCollider({-1, -1}));

    bar.SetHoles(std::vector<glm::vec2>{{1, 1}});
    EXPECT_TRUE(bar.IsPointInsideCollider({-1, -1}));
    EXPECT_FALSE(bar.IsPointInsideCollider({1, 1}));
    // One hole needs one renderer, so those of the earlier call must have stopped.
    EXPECT_EQ(std::ranges::count_if(bar.holeRenders, [](const auto& hole) { return hole->IsRunning(); }), 1);
}

TEST_F(BarTest, ABarStandsStillOnTwoScrewsSettlesOnOneAndFallsOffNone) {
    for (const float span : {1.5F, 4.0F, 10.0F}) {
        SCOPED_TRACE(span);
        LoadLevel(LevelSketch({{-5, 3}, {span - 5, 3}, {-2, 6}, {2, 6}}, {0, 1}).Bar(0, 1));
        const PlayBar& bar = Bar(0);
        RunFor(1s);
        EXPECT_LT(Sway(bar, 5s), 0.03F);

        ASSERT_TRUE(MoveScrew(1, 3));
        // Hanging straight down puts the tip about 1.41 spans from its level start, so more than
        // 1.5 spans means that the bar swings past the bottom before it settles.
        EXPECT_GT(Sway(bar, 4s), span * 1.5F);
        EXPECT_LT(Sway(bar, 5s), 0.2F + span / 20);
        EXPECT_NEAR(bar.Owner().Rotation(), -90, 6);
        EXPECT_LT(glm::distance(bar.Owner().TransformPoint(bar.Holes()[0]), Puzzle().HolePoint(0)), 0.06F);

        ASSERT_TRUE(MoveScrew(0, 2));
        EXPECT_TRUE(AwaitState(GameState::Complete, 2.5s));
    }
}

TEST_F(BarTest, AFallingBarLandsOnScrewsAndOnItsOwnLayerOnly) {
    const std::vector<glm::vec2> holes{{-2, 5},  {2, 5},  {-4, 7},     {4, 7},
                                       {-4, -6}, {4, -6}, {-1.5F, -6}, {1.5F, -6}};
    const struct {
        const char* what;
        LevelSketch level;
        bool isCaught;
        int rings;
    } cases[] = {
        {"screws", LevelSketch(holes, {6, 7}).Bar(0, 1), true, 0},
        {"its layer", LevelSketch(holes, {4, 5}).Bar(0, 1, 2).Bar(4, 5, 2), true, 1},
        {"another layer", LevelSketch(holes, {4, 5}).Bar(0, 1, 2).Bar(4, 5, 1), false, 0},
    };
    // The falling bar reaches from about -2 to 2 and passes between the screws at -4 and 4, so in
    // the last two cases only the lower bar could catch it. A bar that is not caught leaves the
    // bar list, hence the subtraction below.
    for (const auto& [what, level, isCaught, rings] : cases) {
        audio.played.clear();
        LoadLevel(level);
        const PlayBar& bar = Bar(0);
        RunFor(6s);
        EXPECT_EQ(bar.Owner().Position().y > -5.1F, isCaught) << what;
        EXPECT_EQ(Puzzle().BarList().size(), level.bars.size() - !isCaught) << what;
        EXPECT_EQ(TimesPlayed("metal_collide"), rings) << what;
    }
}

TEST_F(BarTest, TheWindTipsABalancedBarToItsSide) {
    // The one screw sits in the lower hole with the bar upright above it, so the bar balances
    // until something tips it.
    LevelSketch level = LevelSketch({{0, -2}, {0, 3}}, {0}).Bar(0, 1);
    const auto sideTippedTo = [&](int windDir) {
        level.windDir = windDir;
        LoadLevel(level);
        const engine::GameObject& bar = Bar(0).Owner();
        EXPECT_TRUE(RunUntil([&] { return std::abs(bar.Position().x) > 1; }, 6s)) << windDir;
        return bar.Position().x > 0 ? 1 : -1;
    };
    EXPECT_EQ(sideTippedTo(1), 1);
    EXPECT_EQ(sideTippedTo(-1), -1);

    // With wind 0 and 2 the side must vary between loads. A load adds 1 or -1, so the check fails
    // when eleven or more of the twelve go the same way: 11 - 1 = 10.
    int sum = 0;
    for (int load = 0; load < 12; ++load) {
        sum += sideTippedTo(load % 2 == 0 ? 0 : 2);
    }
    EXPECT_LT(std::abs(sum), 10);
}

} // namespace
