#pragma once

#include <array>
#include <bitset>
#include <span>

#include "gameplay/pieces/play_bar.h"
#include "support/solution.h"

namespace level_tool {

inline constexpr int kMaxHoles = 64;
inline constexpr int kMaxBars = 32;

/// A set of board holes.
using Holes = std::bitset<kMaxHoles>;

/// How one bar stands to the board holes.
struct BarSurvey {
    bool inPlay = false;
    /// Screws that pass through it.
    Holes pins;
    /// Screws that it leans or lies on.
    Holes props;
    /// Empty holes that it covers.
    Holes covered;
    /// Empty holes that show through its own: a screw put there pins it again.
    Holes aligned;
    /// Holes that it would fall across.
    Holes below;

    /// The screws that must go before the bar can.
    Holes Holding() const;
};

/// A position of the game without its physics. A plain value, so that it can pass between processes.
struct Survey {
    Holes liftable;
    /// Holes that take a screw, with a margin for a bar that sways. Marked holes are left out.
    Holes free;
    int lockCount = 0;
    /// In the order of the level file.
    std::array<BarSurvey, kMaxBars> bars;

    /// Of the game that this process is playing, whose level began with `allBars`.
    static Survey OfGame(std::span<const engine::Ref<PlayBar>> allBars);

    /// An estimate of the work that is left.
    float Cost() const;

    /// An estimate of the work to get one bar off.
    float Effort(int bar) const;

    /// How much nearer to the win a move is likely to lead.
    float Promise(support::Move move) const;
};

} // namespace level_tool
