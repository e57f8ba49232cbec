#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The shapes of bars. A type's number is stored in the level files and is also its pool key.
BOOST_DEFINE_ENUM_CLASS(BarType, RectangleBar, SmallCircleBar, BigCircleBar, SmallLShapedBar, BigLShapedBar,
                        UShapedBar, MShapedBar, MushroomShapedBar, CrossShapedBar, Level5FaceBar,
                        Level5MouthBar, Level15BodyBar, Level15EarBar, Level15MouthBar, Level15ArmBar,
                        Level25BodyBar, Level25ArmBar, Level25MouthBar, Level25BottomBar)

/// One bar of a level, or its board. Lengths are world units.
struct BarData {
    /// The highest `layer`: there is no physics layer for more.
    static constexpr int kTopLayer = 25;

    BarType type = BarType::RectangleBar;
    /// True for the board, which neither moves nor pushes.
    bool isStatic = false;
    /// 0 for the board; from 1 for bars, which meet only bars of their own layer. Higher lies on top.
    int layer = 1;
    glm::vec2 position{0, 0};
    /// Degrees, counter-clockwise.
    float zRotation = 0;
    /// Of a rectangle; the other shapes have a fixed outline.
    glm::vec2 size{0, 0};
    /// Centres in the bar's own frame, before rotation and mirroring.
    std::vector<glm::vec2> holes;
    /// Mirrors the bar's x axis. Rectangles ignore it.
    bool flip = false;

    /// One line for a log.
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(BarData, (), (type, isStatic, layer, position, zRotation, size, holes, flip))

/// One level file. A *board hole* is an index of `board.holes`.
struct LevelData {
    BarData board;
    std::vector<BarData> bars;
    /// The board hole of each screw, in the order in which a tap tries them.
    std::vector<int> screwPosIndex;
    /// The board holes that carry a rewarded-hole marker.
    std::vector<int> rewardHoleIndices;
    /// x and y: where the key lies in the world; z: the board hole that it unlocks.
    std::vector<glm::vec3> lockedHoles;
    /// x and y: where the bomb sits in its bar's frame; z: that bar's index in `bars`.
    std::vector<glm::vec3> bombBars;
    /// 1 blows right, -1 blows left; any other value picks a side at each load.
    int windDir = 0;
    /// The time limit in seconds; 0 or less for none.
    int time = 0;
};
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (board, bars, screwPosIndex, rewardHoleIndices, lockedHoles, bombBars, windDir, time))

/// The name of the text resource that holds a level. Levels count from 1, without gaps.
std::string LevelResourceName(int level);

/// Reads a level file and checks all of it. The error names the faulty field, as in
/// "screwPosIndex[2]: there is no board hole 9".
LevelData ParseLevel(std::string_view json);

/// The text of a level file.
std::string FormatLevel(const LevelData& level);
