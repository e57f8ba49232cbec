/*
 * Turns level JSON into LevelData and back, and refuses levels that break the limits set here.
 * ParseLevel reads in strict mode and then passes the result through CheckLevel, so a level it
 * returns has met each limit. The first failed check throws an engine::JsonError that starts with
 * the path of the field, built up as the checks go down into the lists.
 */
#include "gameplay/level_data.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "engine/base/enum_name.h"
#include "engine/io/json_record.h"

namespace {

// Far beyond any level worth playing, and well within what the physics and one frame's time can take.
constexpr float kLargestLength = 100;
constexpr float kSmallestSize = 0.1F;
constexpr float kLargestRotation = 36'000;
constexpr int kLongestTime = 86'400;
constexpr std::size_t kMostBars = 256;
constexpr std::size_t kMostBarHoles = 32;
constexpr std::size_t kMostBoardHoles = 512;

std::string ToText(glm::vec2 vector) {
    return fmt::format("float2({}f, {}f)", vector.x, vector.y);
}

[[noreturn]] void Refuse(std::string_view field, std::string_view problem) {
    throw engine::JsonError(fmt::format("{}: {}", field, problem));
}

template <class Number>
void CheckRange(std::string_view field, Number value, Number least, Number most) {
    // Written as a negated test so that NaN, for which both comparisons are false, is refused too.
    if (!(value >= least && value <= most)) {
        Refuse(field, fmt::format("{} is not between {} and {}", value, least, most));
    }
}

void CheckVector(const std::string& field, glm::vec2 vector, float least = -kLargestLength) {
    CheckRange(field + ".x", vector.x, least, kLargestLength);
    CheckRange(field + ".y", vector.y, least, kLargestLength);
}

/// An index stored as a float counts by its whole part.
void CheckIndex(std::string_view field, double index, std::size_t count, std::string_view thing) {
    // With 3 entries, 2.9 counts as 2 and 3.0 is refused. -0.5 counts as 0, just as a cast to int
    // would make it; NaN fails the first comparison.
    if (!(index > -1 && std::trunc(index) < static_cast<double>(count))) {
        Refuse(field, fmt::format("there is no {} {}", thing, index));
    }
}

/// Calls `check(field, entry)` for each entry.
template <class T, class Check>
void CheckList(const std::string& field, const std::vector<T>& list, std::size_t most, Check check) {
    // An oversized list is refused before any entry is looked at.
    if (list.size() > most) {
        Refuse(field, fmt::format("more than {} entries", most));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Nested calls give paths such as bars[3].holes[0].
        check(fmt::format("{}[{}]", field, i), list[i]);
    }
}

void CheckBar(const std::string& field, const BarData& bar, bool isBoard) {
    // Types are numbered from 0, and Level25BottomBar is taken as the last.
    CheckRange(field + ".type", static_cast<int>(bar.type), 0, static_cast<int>(BarType::Level25BottomBar));
    if (bar.isStatic != isBoard) {
        Refuse(field + ".isStatic", isBoard ? "the board must be static" : "a static bar can never fall");
    }
    CheckRange(field + ".layer", bar.layer, isBoard ? 0 : 1, BarData::kTopLayer);
    CheckVector(field + ".position", bar.position);
    CheckRange(field + ".zRotation", bar.zRotation, -kLargestRotation, kLargestRotation);
    // The size shapes rectangles; for other types it is not checked.
    if (bar.type == BarType::RectangleBar) {
        CheckVector(field + ".size", bar.size, kSmallestSize);
    }
    CheckList(field + ".holes", bar.holes, isBoard ? kMostBoardHoles : kMostBarHoles,
              [](const std::string& hole, glm::vec2 centre) { CheckVector(hole, centre); });
}

/// The cost of bars that lie within each other grows with the square of their number.
void CheckNoPile(const std::vector<BarData>& bars) {
    constexpr float kPileRadius = 1;
    constexpr int kLargestPile = 4;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto isInPile = [&bar = bars[i]](const BarData& other) {
            // Each bar counts itself, at distance 0, so four on a spot pass and a fifth is
            // refused. A distance of exactly 1 is outside the pile.
            return other.layer == bar.layer && glm::distance(other.position, bar.position) < kPileRadius;
        };
        if (std::ranges::count_if(bars, isInPile) > kLargestPile) {
            Refuse(fmt::format("bars[{}].position", i),
                   fmt::format("more than {} bars of one layer lie on this spot", kLargestPile));
        }
    }
}

void CheckLevel(const LevelData& level) {
    const std::size_t holeCount = level.board.holes.size();
    const auto checkHole = [holeCount](const std::string& field, double hole) {
        CheckIndex(field, hole, holeCount, "board hole");
    };

    CheckBar("board", level.board, true);
    if (level.bars.empty()) {
        Refuse("bars", "a level without bars can never be won");
    }
    CheckList("bars", level.bars, kMostBars,
              [](const std::string& field, const BarData& bar) { CheckBar(field, bar, false); });
    // Runs after the list's size is capped: 256 bars mean at most 65,536 comparisons.
    CheckNoPile(level.bars);
    CheckList("screwPosIndex", level.screwPosIndex, kMostBoardHoles, checkHole);
    CheckList("rewardHoleIndices", level.rewardHoleIndices, kMostBoardHoles, checkHole);
    CheckList("lockedHoles", level.lockedHoles, kMostBoardHoles,
              [&](const std::string& field, glm::vec3 lock) {
                  // The x and y are a place and z is an index, so each gets its own kind of check.
                  CheckVector(field, lock);
                  checkHole(field + ".z", lock.z);
              });
    CheckList("bombBars", level.bombBars, kMostBars, [&](const std::string& field, glm::vec3 bomb) {
        CheckVector(field, bomb);
        CheckIndex(field + ".z", bomb.z, level.bars.size(), "bar");
    });
    // There is no lower limit: zero or less means a level without a countdown.
    if (level.time > kLongestTime) {
        Refuse("time", fmt::format("more than {} seconds", kLongestTime));
    }
}

} // namespace

std::string BarData::ToString() const {
    std::string holeList;
    for (const glm::vec2 hole : holes) {
        // Each hole ends in a comma, the last included, as in float2(0.5f, 1.5f),
        holeList += ToText(hole) + ",";
    }
    return fmt::format("type: {}, layer :{}, pos: {}, rotation: {}, size :{}, holes: [{}]",
                       engine::EnumName(type), layer, ToText(position), zRotation, ToText(size), holeList);
}

std::string LevelResourceName(int level) {
    return fmt::format("LevelData/Level_{}", level);
}

LevelData ParseLevel(std::string_view json) {
    auto level = engine::FromJson<LevelData>(json, engine::JsonMode::Strict);
    CheckLevel(level);
    return level;
}

std::string FormatLevel(const LevelData& level) {
    // Writes without checking, so ParseLevel may refuse the result for a level that breaks a
    // limit.
    return engine::ToJson(level);
}
