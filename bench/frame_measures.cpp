/*
 * Takes the measures that run the game inside this process. Each builds a `Stage`, brings a level
 * to the wanted state, gathers readings in `Samples`, and returns one number with the words behind
 * it. Apart from `Allocations`, which counts calls of `new`, the number is a ratio of processor
 * times, and the two sides take turns within each round. Rounds of equal length are compared by
 * median, stretches of unequal length by total.
 */
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "allocation_counter.h"
#include "bare_physics.h"
#include "bare_window.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "measures.h"
#include "samples.h"
#include "stage.h"
#include "support/level_sketch.h"
#include "support/solution.h"

namespace bench {
namespace {

/// A round lasts for as long as bars that were set in motion keep moving.
constexpr int kFramesPerRound = 60;
constexpr int kRounds = 9;

// Holds only for samples whose readings each cover `kFramesPerRound` frames. The reference is not
// const because `Median` sorts the readings.
double PerFrame(Samples& rounds) {
    return rounds.Median() / kFramesPerRound;
}

/// Bars side by side, each about to swing on a screw of its own. `SetInMotion` takes out the other.
LevelData Pendulums(int count) {
    constexpr int kColumns = 20;
    constexpr float kSpacing = 7;
    constexpr glm::vec2 kFirst{-70, 60};
    std::vector<glm::vec2> holes;
    for (int i = 0; i < count; ++i) {
        // Fills rows of 20 from the top left downwards: bar 23 is in column 3 of row 1, so its
        // pivot is (-70 + 21, 60 - 7) = (-49, 53).
        const glm::vec2 pivot = kFirst + glm::vec2(i % kColumns, -(i / kColumns)) * kSpacing;
        // The order matters: bar i gets its outer hole at index 2i and its pivot at 2i + 1.
        // `SetInMotion` removes the screws at even positions, which leaves the pivots.
        holes.insert(holes.end(), {pivot + glm::vec2(2.5F, 0), pivot});
    }
    std::vector<int> screws(holes.size());
    std::iota(screws.begin(), screws.end(), 0);
    support::LevelSketch level(holes, screws);
    for (int i = 0; i < count; ++i) {
        level.Bar(2 * i, 2 * i + 1);
    }
    return level;
}

} // namespace

Figure Simulate() {
    Stage stage(Stage::Output::None);
    const int level = HeaviestLevel();
    Samples game;
    Samples floor;
    for (int round = 0; round < 5 * kRounds; ++round) {
        stage.SetInMotion(level);
        // Has to follow `SetInMotion`, whose frames build the bodies that are copied here.
        BarePhysics bare;
        // One untimed frame on each side keeps the new world's first steps out of the reading and
        // leaves both sides at the same frame.
        bare.RunFrame();
        stage.RunFrames();
        game.Time([&] { stage.RunFrames(kFramesPerRound); });
        floor.Time([&] {
            for (int frame = 0; frame < kFramesPerRound; ++frame) {
                bare.RunFrame();
            }
        });
    }
    return {game.Median() / floor.Median(), fmt::format("{:.3f} ms a frame of level {}; bare Box2D {:.3f} ms",
                                                        PerFrame(game), level, PerFrame(floor))};
}

Figure Draw() {
    Stage stage(Stage::Output::Window);
    BareWindow bare;
    const int level = HeaviestLevel();
    int frames = 0;
    Samples floor;
    // Times `play`, and then the bare loop for as many frames as it has shown.
    const auto compare = [&](Samples& game, const auto& play) {
        // Counted anew for each stretch, since a frame that changes nothing need not be shown. The
        // floor then draws exactly as many frames as the game did.
        stage.showing.count = 0;
        game.Time(play);
        floor.Time([&] {
            for (int frame = 0; frame < stage.showing.count; ++frame) {
                bare.DrawFrame();
            }
        });
        frames += stage.showing.count;
    };

    Samples collapse;
    for (int round = 0; round < kRounds; ++round) {
        stage.SetInMotion(level);
        compare(collapse, [&] { stage.RunFrames(kFramesPerRound); });
    }
    // The exchange empties `floor`, and the frame count goes back to 0, so that the second part
    // does not mix with the collapse.
    const double worstCase = collapse.Total() / std::exchange(floor, {}).Total();
    frames = 0;

    Samples game;
    stage.Game().LoadLevel(level);
    for (const support::Move& move : support::Solution::Load(level).moves) {
        // One reading per move. Moves wait for different times, so the readings are summed below
        // and not reduced to a median.
        compare(game, [&] {
            if (!stage.Game().MoveScrew(move.from, move.to)) {
                throw std::runtime_error("The level's solution does not play");
            }
            stage.Game().RunFor(engine::Seconds(move.wait));
        });
    }
    return {game.Total() / floor.Total(),
            fmt::format("{:.2f} ms a frame; one texture {:.2f} ms; renderer {}; with half the screws pulled "
                        "at once the ratio is {:.2f}",
                        game.Total() / frames, floor.Total() / frames, bare.RendererName(), worstCase)};
}

Figure Idle() {
    Stage stage(Stage::Output::Window);
    stage.Game().LoadLevel(HeaviestLevel());
    // Lets the loaded level come to rest before anything is timed.
    stage.RunFrames(2 * kFramesPerRound);
    Samples resting;
    Samples redrawn;
    for (int round = 0; round < kRounds; ++round) {
        // Both modes run in every round, so a slow spell of the machine falls on both.
        for (const bool always : {false, true}) {
            stage.showing.always = always;
            (always ? redrawn : resting).Time([&] { stage.RunFrames(kFramesPerRound); });
        }
    }
    return {resting.Median() / redrawn.Median(),
            fmt::format("{:.3f} ms a frame; redrawn {:.3f} ms", PerFrame(resting), PerFrame(redrawn))};
}

Figure Allocations() {
    constexpr int kFrames = 5 * kFramesPerRound;
    constexpr int kShift = 7;
    Stage stage(Stage::Output::Window);
    const int level = HeaviestLevel();
    const auto events = [&] {
        const GameController& puzzle = support::PuzzleDriver::Puzzle();
        // The third component of a lock is the index of its hole.
        const auto isLocked = [&](glm::vec3 lock) { return puzzle.IsHoleLocked(static_cast<int>(lock.z)); };
        // A snapshot of what may allocate for good reason: the timer's text, the number of sounds
        // played and the number of holes still locked. If any of them differs after a frame, that
        // frame enters `fewest` as 0.
        return std::tuple(puzzle.timeText->text, stage.Game().audio.played.size(),
                          std::ranges::count_if(puzzle.LevelData().lockedHoles, isLocked));
    };

    // The second run is shifted against the timers that belong to no level, so that they fall due in other
    // frames.
    std::vector<std::size_t> fewest(kFrames, SIZE_MAX);
    int allocatingFrames = 0;
    for (int run = 0; run < 2; ++run) {
        stage.RunFrames(kShift);
        stage.SetInMotion(level);
        // Starts again with each run, so the text reports the second run alone.
        allocatingFrames = 0;
        for (std::size_t& least : fewest) {
            const auto eventsBefore = events();
            const std::size_t before = AllocationCount();
            stage.RunFrames();
            const std::size_t count = AllocationCount() - before;
            allocatingFrames += count > 0 ? 1 : 0;
            // Keeps the lower count of the two runs for each frame position: 5 and 0 give 0, 5 and
            // 3 give 3. The figure is the highest of these, so an allocation has to recur at the
            // same position to show.
            least = std::min(least, events() == eventsBefore ? count : 0);
        }
    }
    return {static_cast<double>(std::ranges::max(fewest)),
            fmt::format("with timers, sounds and keys counted in, {} of {} frames allocate", allocatingFrames,
                        kFrames)};
}

Figure Scaling() {
    constexpr int kFew = 20;
    constexpr int kMany = 200;
    constexpr int kLevel = support::PuzzleDriver::kPlainLevel;
    Stage stage(Stage::Output::None);
    engine::DrawList list;
    Samples few;
    Samples many;
    for (int round = 0; round < kRounds; ++round) {
        for (const int count : {kFew, kMany}) {
            stage.Game().LoadLevel(Pendulums(count), kLevel);
            stage.SetInMotion(kLevel);
            (count == kFew ? few : many).Time([&] {
                for (int frame = 0; frame < kFramesPerRound; ++frame) {
                    stage.RunFrames();
                    // This stage has no display, so the draw list is collected by hand to make its
                    // cost part of the reading.
                    engine::Renderer::Instance().Collect(list);
                }
            });
        }
    }
    // A result of 1 means that the cost grows in proportion to the bars: 0.2 ms for 20 and 2 ms
    // for 200 are both 0.01 ms a bar. Fixed costs weigh more on the small level and pull the
    // result below 1.
    return {(many.Median() / kMany) / (few.Median() / kFew),
            fmt::format("{:.3f} ms a frame with {} bars; {:.3f} ms with {}", PerFrame(many), kMany,
                        PerFrame(few), kFew)};
}

} // namespace bench
