/*
 * Reduces the running game to sets of holes and scores them for the search. One pass over the
 * holes classes them for the board, another does so for each bar in play. The estimates then work
 * on these sets alone, without asking the game again.
 */
#include "level_tool/survey.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "support/level_player.h"

namespace level_tool {
namespace {

using support::LevelPlayer;

// Distances from the centre of a board hole.
constexpr float kClear = 0.33F;
constexpr float kTouching = 0.47F;

/// Free holes beyond this many are no further help.
constexpr float kAmpleHoles = 3;

float Count(const Holes& holes) {
    return static_cast<float>(holes.count());
}

BarSurvey SurveyBar(const PlayBar& bar) {
    const GameController& puzzle = LevelPlayer::Puzzle();
    BarSurvey survey{.inPlay = true};
    for (int hole = 0; hole < LevelPlayer::HoleCount(); ++hole) {
        const glm::vec2 point = puzzle.HolePoint(hole);
        // Measured to the nearest point of the hit box, so a bar's edge counts as well as its
        // middle.
        const float distance = glm::distance(point, bar.hitBox->ClosestPoint(point));
        const bool inLine = LevelPlayer::IsInLine(bar, hole);
        if (puzzle.ScrewInHole(hole) != nullptr) {
            survey.pins[hole] = inLine;
            survey.props[hole] = !inLine && distance < kTouching;
        } else {
            survey.aligned[hole] = inLine;
            survey.covered[hole] = distance < kClear;
        }
        // Probes 1 to 11 units above the hole, stopping at the first point inside the bar.
        for (float height = 1; height < 12 && !survey.below[hole]; height += 1) {
            survey.below[hole] = bar.IsPointInsideCollider(point + glm::vec2(0, height));
        }
    }
    return survey;
}

} // namespace

Holes BarSurvey::Holding() const {
    // While two screws pin a bar, what it touches carries no weight.
    return pins.count() < 2 ? pins | props : pins;
}

Survey Survey::OfGame(std::span<const engine::Ref<PlayBar>> allBars) {
    const GameController& puzzle = LevelPlayer::Puzzle();
    // The sets and the array have fixed sizes, so a larger level must be refused before anything
    // is indexed.
    if (LevelPlayer::HoleCount() > kMaxHoles || allBars.size() > kMaxBars) {
        throw std::runtime_error("The level has more holes or bars than the tool can follow");
    }
    Survey survey;
    for (int hole = 0; hole < LevelPlayer::HoleCount(); ++hole) {
        if (puzzle.IsHoleLocked(hole)) {
            ++survey.lockCount;
        } else if (puzzle.ScrewInHole(hole) != nullptr) {
            survey.liftable.set(hole);
        } else {
            survey.free[hole] = !LevelPlayer::IsMarked(hole);
        }
    }
    for (std::size_t index = 0; index < allBars.size(); ++index) {
        // A bar that has left the game keeps its index, with `inPlay` false and empty sets, so
        // indices stay comparable between positions.
        if (std::ranges::count(puzzle.BarList(), allBars[index]) > 0) {
            survey.bars[index] = SurveyBar(*allBars[index]);
            survey.free &= ~survey.bars[index].covered;
        }
    }
    return survey;
}

float Survey::Cost() const {
    // With one lock, five free holes and one bar on two pins this gives 2 - 3 + 3 + 0.6 + 0.4 = 3.
    float cost = 2 * static_cast<float>(lockCount) - std::min(Count(free), kAmpleHoles);
    for (const BarSurvey& bar : bars) {
        cost += bar.inPlay ? 3 + 0.3F * Count(bar.pins) + 0.2F * Count(bar.Holding()) : 0;
    }
    return cost;
}

float Survey::Effort(int bar) const {
    const BarSurvey& target = bars[bar];
    // All its screws but one must find a place before it moves at all.
    const bool shortOfHoles = Count(target.pins) - 1 > Count(free & ~target.aligned);
    const auto inTheWay = Count(target.below & liftable & ~target.pins);
    // Two pins, one covered hole and one liftable screw in the way give 2 - 0.7 + 0.15 = 1.45. The
    // extra 10 puts off bars that are short of holes or that no screw holds.
    return Count(target.Holding()) - 0.7F * Count(target.covered) + 0.15F * inTheWay +
           (shortOfHoles || target.Holding().none() ? 10.0F : 0.0F);
}

float Survey::Promise(support::Move move) const {
    float promise = 0;
    for (const BarSurvey& bar : bars) {
        const Holes holding = bar.Holding();
        // The division below is sound because `holding` contains at least this screw. A lone pin
        // of a bar that covers nothing earns 0.8 + 2.5 = 3.3, one of four only 1.425.
        if (holding[move.from]) {
            // Best is a bar that is nearly off, or one that hides holes.
            promise += (bar.pins[move.from] || bar.pins.none() ? 1.0F : 0.4F) *
                       (0.8F + (2.5F + Count(bar.covered)) / Count(holding));
        }
        // Placing a screw where it pins or catches a bar costs more if the move was loosening that
        // same bar.
        if (bar.aligned[move.to]) {
            promise -= holding[move.from] ? 2.5F : 1.5F;
        } else if (bar.below[move.to]) {
            promise -= holding[move.from] ? 1.0F : 0.15F;
        }
    }
    return promise;
}

} // namespace level_tool
