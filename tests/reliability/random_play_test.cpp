/*
 * Plays the game at random from level 1 for a set number of frames, once with fake ad services and
 * once with the game's own, and requires at least one win so that an idle run cannot pass.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "reliability/random_player.h"

namespace {

void PlayAtRandom(bool useLocalServices, std::uint64_t frames) {
    support::PuzzleDriver game(soak::Seed());
    game.useLocalServices = useLocalServices;
    game.Launch();
    game.LoadLevel(1);

    soak::RandomPlayer player(game);
    player.Play(frames);
    EXPECT_GT(player.Wins(), 0);
    fmt::print("{} frames, {} wins\n", frames, player.Wins());
}

TEST(RandomPlay, BreaksNothingWhileAdsFailAndComeLate) {
    PlayAtRandom(false, soak::IsLong() ? 1'000'000 : 15'000);
}

TEST(RandomPlay, BreaksNothingOnTheGamesOwnServices) {
    PlayAtRandom(true, soak::IsLong() ? 200'000 : 10'000);
}

} // namespace
