/*
 * Plays levels by moving screws and waiting in whole frames. `MakeMove` sets the frame count to
 * zero and `WaitFrames` advances it, so waits are measured from the last move and not from the
 * call. `WaitForCalm` finds out how long the bars need to settle, while `FinishWait` waits a known
 * time plus the seed's hesitation. `Play` alternates moves with the latter to run a whole
 * solution.
 */
#include "support/level_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <glm/geometric.hpp>

#include "gameplay/pieces/play_bar.h"
#include "gameplay/wind_simulator.h"

namespace support {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLongestHesitation = 2 * kFramesPerSecond;

/// Calm is when no bar has strayed further than `kCalmDistance` for `kCalmGlances` glances.
constexpr int kFramesPerGlance = kFramesPerSecond / 4;
// A glance is 15 frames, so this is 0.75 s of calm, and the tiptoe count below is 3.5 s.
constexpr int kCalmGlances = 3;
/// The wind takes a while to tip a bar that stands on its only screw.
constexpr int kCalmGlancesOnTiptoe = 14;
// Ends `WaitForCalm` after 32 * 15 = 480 frames, or 8 s, if the bars never settle.
constexpr int kMostGlances = 32;
constexpr float kCalmDistance = 0.15F;

constexpr float kInLineDistance = 0.25F;

/// Two points of every bar in play, which between them show any movement.
std::vector<glm::vec2> Landmarks() {
    std::vector<glm::vec2> points;
    for (const auto& bar : LevelPlayer::Puzzle().BarList()) {
        // Two points are needed because a bar turning about one of them would leave that one in
        // place.
        points.push_back(bar->Owner().TransformPoint({-1, 0}));
        points.push_back(bar->Owner().TransformPoint({1, 0}));
    }
    return points;
}

bool NothingMovedSince(const std::vector<glm::vec2>& landmarks) {
    // Lists of different lengths are unequal, so a bar that has left play since counts as
    // movement.
    return std::ranges::equal(landmarks, Landmarks(),
                              [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < kCalmDistance; });
}

bool AnyBarOnTiptoe() {
    return std::ranges::any_of(LevelPlayer::Puzzle().BarList(), [](const auto& bar) {
        std::vector<glm::vec2> pins;
        for (int hole = 0; hole < LevelPlayer::HoleCount(); ++hole) {
            if (LevelPlayer::Puzzle().ScrewInHole(hole) != nullptr && LevelPlayer::IsInLine(*bar, hole)) {
                pins.push_back(LevelPlayer::Puzzle().HolePoint(hole));
            }
        }
        // Only a bar with exactly one pin can qualify; others get a zero lean, which fails the
        // test below. With the pin at (0, 0), a bar centred at (0.1, 2) balances on it, while one
        // at (0.1, -2) hangs.
        const glm::vec2 lean = pins.size() == 1 ? bar->Owner().Position() - pins.front() : glm::vec2(0, 0);
        return lean.y > kInLineDistance && std::abs(lean.x) < kInLineDistance;
    });
}

} // namespace

// The generator is seeded too, so the same seed draws the same hesitations.
LevelPlayer::LevelPlayer(int level, int seed) : _hesitates(seed >= 2), _chance(seed) {
    LoadLevel(level);
    if (std::abs(Puzzle().LevelData().windDir) != 1) {
        Puzzle().windSimulator->ChangeWindDirection(seed % 2 == 0 ? -1 : 1);
    }
}

bool LevelPlayer::IsMarked(int hole) {
    return std::ranges::count(Puzzle().LevelData().rewardHoleIndices, hole) > 0;
}

bool LevelPlayer::IsInLine(const PlayBar& bar, int hole) {
    const glm::vec2 point = bar.Owner().InverseTransformPoint(Puzzle().HolePoint(hole));
    return std::ranges::any_of(
        bar.Holes(), [&](glm::vec2 centre) { return glm::distance(point, centre) < kInLineDistance; });
}

bool LevelPlayer::MakeMove(int from, int to) {
    // Reset even if the move is then refused.
    _framesSinceMove = 0;
    const auto exists = [](int hole) { return hole >= 0 && hole < HoleCount(); };
    return exists(from) && exists(to) && MoveScrew(from, to);
}

float LevelPlayer::WaitForCalm() {
    std::vector<glm::vec2> landmarks = Landmarks();
    // The calm needed is worked out anew at each glance, as a bar may come to stand on tiptoe
    // during the wait.
    for (int glance = 0, calm = 0;
         glance < kMostGlances && calm < (AnyBarOnTiptoe() ? kCalmGlancesOnTiptoe : kCalmGlances); ++glance) {
        WaitFrames(kFramesPerGlance);
        if (NothingMovedSince(landmarks)) {
            ++calm;
        } else {
            calm = 0;
            // Landmarks are renewed only after movement, so slow drift adds up: at 0.06 a glance,
            // the third glance sees 0.18 and starts the count again.
            landmarks = Landmarks();
        }
    }
    return static_cast<float>(_framesSinceMove) / kFramesPerSecond;
}

void LevelPlayer::FinishWait(float seconds) {
    // The remainder is 0 to 120 frames, both included.
    const int hesitation = _hesitates ? static_cast<int>(_chance() % (kLongestHesitation + 1)) : 0;
    // Frames already waited are taken off: 1.5 s with 30 frames of hesitation and 45 passed leaves
    // 90 + 30 - 45 = 75. A negative count waits for nothing.
    WaitFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)) + hesitation - _framesSinceMove);
}

std::size_t LevelPlayer::Play(const Solution& solution) {
    FinishWait(0);
    // A win ends the loop early, yet the full number of moves is returned, as none was refused.
    for (std::size_t index = 0; index < solution.moves.size() && !HasWon(); ++index) {
        const Move& move = solution.moves[index];
        if (IsMarked(move.to) || !MakeMove(move.from, move.to)) {
            return index;
        }
        FinishWait(move.wait);
    }
    return solution.moves.size();
}

bool LevelPlayer::StaysAtRest() {
    const std::vector<glm::vec2> landmarks = Landmarks();
    WaitFrames(4 * kFramesPerSecond);
    const LevelData& level = Puzzle().LevelData();
    const auto hasScrew = [](int hole) { return Puzzle().ScrewInHole(hole) != nullptr; };
    const auto isLocked = [](glm::vec3 lock) { return Puzzle().IsHoleLocked(static_cast<int>(lock.z)); };
    // The `z` of a lock is used as its hole's index. Screws and locks are checked as well as bars,
    // since either could change while the bars stay put.
    return NothingMovedSince(landmarks) && std::ranges::all_of(level.screwPosIndex, hasScrew) &&
           std::ranges::all_of(level.lockedHoles, isLocked);
}

void LevelPlayer::WaitFrames(int count) {
    // Frames count even when the game is no longer playing, so a wait after a win still ends.
    for (; count > 0; --count, ++_framesSinceMove) {
        if (State() == GameState::Playing) {
            RunFrames();
        }
    }
}

} // namespace support
