#pragma once

#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "core/pool_manager.h"
#include "gameplay/pieces/play_bar.h"
#include "support/level_sketch.h"
#include "support/puzzle_driver.h"

class PuzzleTest : public testing::Test, public support::PuzzleDriver {
protected:
    /// One level bar on the screws of holes 0 and 1, with the free holes 2 and 3 above it.
    static support::LevelSketch OneBar() {
        return support::LevelSketch({{-2, 0}, {2, 0}, {-2, 4}, {2, 4}}, {0, 1}).Bar(0, 1);
    }

    /// Takes both screws out of `OneBar`.
    void FreeTheBar() {
        ASSERT_TRUE(MoveScrew(0, 2));
        ASSERT_TRUE(MoveScrew(1, 3));
    }

    static PlayBar& Bar(int index) { return *Puzzle().BarList().at(index); }

    static std::size_t InPlay(PoolInstanceType key) {
        return PoolManager::Instance()->GetActiveListOf(key).size();
    }

    std::ptrdiff_t TimesPlayed(const std::string& sound) const {
        return std::ranges::count(audio.played, "sounds/" + sound);
    }
};
