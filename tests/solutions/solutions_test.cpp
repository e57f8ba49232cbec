/*
 * Plays the levels with their recorded solutions and checks that an untouched level does not move.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "support/level_player.h"

namespace support {
namespace {

/// A level and a seed.
class ShippedLevel : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ShippedLevel, IsWonByItsSolution) {
    const auto [level, seed] = GetParam();
    const Solution solution = Solution::Load(level);
    LevelPlayer player(level, seed);

    // The count of moves made is also the index of the one that failed: 4 means that moves 0 to 3
    // went through.
    ASSERT_EQ(player.Play(solution), solution.moves.size()) << "That move could not be made";
    EXPECT_TRUE(LevelPlayer::HasWon());
    // A time of zero or less sets no limit. Otherwise a solution of 45 human seconds needs at
    // least 90.
    if (const int limit = LevelPlayer::Puzzle().LevelData().time; limit > 0) {
        EXPECT_GE(limit, 2 * solution.HumanSeconds());
    }
}

// An exact game in one wind and a hesitant one in the other. The level tool plays many more.
INSTANTIATE_TEST_SUITE_P(Every, ShippedLevel,
                         testing::Combine(testing::Range(1, LevelCount() + 1), testing::Values(0, 3)),
                         [](const auto& info) {
                             // Test names take no brackets or commas, so the pair (3, 0) becomes
                             // Level3Seed0.
                             return "Level" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

class FreshLevel : public testing::TestWithParam<int> {};

TEST_P(FreshLevel, StaysAsItWasBuiltUntilThePlayerMoves) {
    EXPECT_TRUE(LevelPlayer(GetParam(), 0).StaysAtRest());
}

// Range leaves out its end, hence the + 1 to reach the last level.
INSTANTIATE_TEST_SUITE_P(Every, FreshLevel, testing::Range(1, LevelCount() + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace support
