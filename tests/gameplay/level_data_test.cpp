/*
 * Swaps damaged level files in for a good one and checks that the single logged error names the
 * field at fault while the stored level number stays put. NextLevel or LoadLevel opens the file,
 * and the outcome is read from the log, the game state and DBController. The text form of a bar is
 * checked as well.
 */
#include "gameplay/level_data.h"

#include <nlohmann/json.hpp>

#include "data/db_controller.h"
#include "engine/io/json.h"
#include "puzzle_test.h"

namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using LevelFileTest = PuzzleTest;

TEST_F(LevelFileTest, AFaultyFileNamesItsFieldAndLeavesTheProgressAlone) {
    const std::string sound = FormatLevel(OneBar());
    // Parses the sound text anew on each call, so one case's change can't leak into another. The
    // value is JSON text itself, hence the inner quotes of a string, and a pointer to an absent
    // list entry creates that entry.
    const auto with = [&](const char* pointer, const char* value) {
        engine::Json level = engine::Json::parse(sound);
        level[engine::Json::json_pointer(pointer)] = engine::Json::parse(value);
        return level.dump();
    };
    // A cut text has no field to name, so its case expects a position in the text. The sketch has
    // holes 0 to 3, which makes 4 the first bad screw index.
    const struct {
        std::string file;
        const char* field;
    } cases[] = {
        {sound.substr(0, 40), "line 1"},
        {R"({"bars":[]})", "board"},
        {with("/time", R"("soon")"), "time"},
        {with("/time", "2000000000"), "time"},
        {with("/bars", "[]"), "bars"},
        {with("/bars/0/type", "19"), "bars[0].type"},
        {with("/bars/0/isStatic", "true"), "bars[0].isStatic"},
        {with("/bars/0/layer", "0"), "bars[0].layer"},
        {with("/bars/0/layer", "26"), "bars[0].layer"},
        {with("/bars/0/size/y", "0"), "bars[0].size.y"},
        {with("/bars/0/position/x", "1e30"), "bars[0].position.x"},
        {FormatLevel(OneBar().Bar(0, 1).Bar(0, 1).Bar(0, 1).Bar(0, 1)), "bars[0].position"},
        {with("/board/holes/1/y", "-1e9"), "board.holes[1].y"},
        {with("/screwPosIndex/1", "4"), "screwPosIndex[1]"},
        {with("/rewardHoleIndices/0", "-1"), "rewardHoleIndices[0]"},
        {with("/lockedHoles/0", R"({"x":0,"y":0,"z":1e20})"), "lockedHoles[0].z"},
        {with("/bombBars/0", R"({"x":0,"y":0,"z":1})"), "bombBars[0].z"},
    };
    for (const auto& [file, field] : cases) {
        LoadLevel(OneBar());
        // Cleared after the good load, so that the one error expected below can only come from the
        // swapped file.
        log.Clear();
        assets.Replace("LevelData/Level_4.json", file);
        Puzzle().NextLevel();
        TapHole(0);

        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("LevelData/Level_4"), HasSubstr(field))));
        EXPECT_EQ(State(), GameState::SetUp) << field;
        EXPECT_EQ(Puzzle().HeldScrew(), nullptr) << field;
        // The good level was number 3. NextLevel's step to 4 is kept, and the failure doesn't send
        // the player back to 1.
        EXPECT_EQ(DBController::Instance()->CurrentLevel(), 4) << field;
    }
}

TEST_F(LevelFileTest, TheGameStartsOverAfterTheLastFileUnlessThereIsNoFirst) {
    LoadLevel(OneBar());
    assets.Replace("LevelData/Level_4.json", std::nullopt);
    Puzzle().NextLevel();
    EXPECT_EQ(Puzzle().Level(), 1);
    EXPECT_EQ(DBController::Instance()->CurrentLevel(), 1);
    EXPECT_EQ(DBController::Instance()->HighestLevel(), 4);
    EXPECT_EQ(State(), GameState::Playing);

    // With the fallback gone too, the one error names level 1, and the current level stays 4.
    assets.Replace("LevelData/Level_1.json", std::nullopt);
    log.Clear();
    LoadLevel(4);
    RunFor(1s);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("LevelData/Level_1")));
    EXPECT_EQ(State(), GameState::SetUp);
    EXPECT_EQ(DBController::Instance()->CurrentLevel(), 4);
}

TEST(BarDataTest, ItsTextFormListsEveryHole) {
    const BarData bar{
        .layer = 2, .position = {1, -0.5F}, .zRotation = 90, .size = {4, 1}, .holes = {{-1, 0}, {1.5F, 0}}};
    EXPECT_EQ(bar.ToString(),
              "type: RectangleBar, layer :2, pos: float2(1f, -0.5f), rotation: 90, "
              "size :float2(4f, 1f), holes: [float2(-1f, 0f),float2(1.5f, 0f),]");
}

} // namespace
