/*
 * Feeds altered level, settings and table files to their readers, and requires that each is either
 * used or refused with a message. The starting texts are valid samples or the game's own levels,
 * so many variants get past the first checks. One game and one set of dice serve all the level
 * variants, so a failure may depend on those played before it.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "app/settings_file.h"
#include "data/toolkit/csv/csv_helper.h"
#include "data/toolkit/csv/csv_reader.h"
#include "data/toolkit/csv/csv_serializer.h"
#include "data/toolkit/csv/csv_tools.h"
#include "engine/io/json_record.h"
#include "engine/io/resources.h"
#include "engine/render/snapshot.h"
#include "reliability/soak.h"
#include "support/puzzle_driver.h"

namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Fuzz, ALevelFileIsPlayedOrRefusedByName) {
    support::PuzzleDriver game(soak::Seed());
    game.audio.recording = false;
    game.LoadLevel(1);
    std::vector<std::string> levels;
    // Collects the levels from 1 upwards until a number is missing; the next number is one more
    // than the levels found so far.
    while (auto text = engine::Resources::Instance().LoadText(LevelResourceName(std::ssize(levels) + 1))) {
        levels.push_back(std::move(*text));
    }

    soak::Dice dice;
    soak::Fuzz(levels, 60, [&](const std::string& file) {
        game.log.Clear();
        // The altered text always takes the place of level 3, whichever level it came from, so an
        // error must name that file.
        game.assets.Replace("LevelData/Level_3.json", file);
        game.LoadLevel(3);
        // Staying in this state means that the level was refused, with exactly one error that
        // names it.
        if (game.State() == GameState::SetUp) {
            EXPECT_THAT(game.log.Errors(), ElementsAre(StartsWith("LevelData/Level_3")));
            return;
        }
        const auto& holes = game.Puzzle().LevelData().board.holes;
        // A level without holes gets no taps, since there would be no index to draw.
        for (int tap = 0; tap < 8 && !holes.empty(); ++tap) {
            game.TapHole(dice.Below(holes.size()));
        }
        if (dice.OneIn(10)) {
            engine::TakeSnapshot();
        }
        // A level that plays may still log these two kinds of error. An empty log passes too.
        EXPECT_THAT(game.log.Errors(), Each(AnyOf(HasSubstr("New Circle"), HasSubstr("encloses nothing"))));
    });
}

TEST(Fuzz, ASettingsFileIsReadOrRefused) {
    const app::Settings sample{.dataWarehouseUrl = "https://warehouse.example/logs",
                               .abConfigUrl = "http://127.0.0.1:8080"};
    soak::Fuzz({engine::ToJson(sample)}, 2000, [](const std::string& file) {
        try {
            const app::Settings settings = app::ParseSettings(file);
            // What was understood must survive being written and read again, or saving would
            // change the settings.
            EXPECT_EQ(engine::ToJson(app::ParseSettings(engine::ToJson(settings))), engine::ToJson(settings));
        } catch (const std::runtime_error& error) {
            EXPECT_STRNE(error.what(), "");
        }
    });
}

// Between them the row types cover text, lists, whole numbers, fractions, flags and an inherited
// part. The descriptions let the readers find members by name.
struct Drop {
    std::string item;
    std::vector<int> counts;
};
BOOST_DESCRIBE_STRUCT(Drop, (), (item, counts))

struct Foe {
    int id = 0;
    float speed = 0;
    bool boss = false;
};
BOOST_DESCRIBE_STRUCT(Foe, (), (id, speed, boss))

struct Wave : Foe {
    std::vector<Drop> drops;
};
BOOST_DESCRIBE_STRUCT(Wave, (Foe), (drops))

TEST(Fuzz, ACsvTableIsReadOrRefused) {
    namespace Tools = Ulmora::CsvTools::CsvReader;
    const support::LogCapture quiet;
    // Every table goes to every reader, also to those made for another shape, so a refusal is
    // normal. The results are dropped, as only the kind of exception matters.
    const std::function<void(const std::string&)> readers[] = {
        [](const auto& text) { Tools::Deserialize<Wave>(text); },
        [](const auto& text) { Tools::DeserializeIdValue<Foe>(text); },
        [](const auto& text) { CSVSerializer::Deserialize<Foe>(text); },
        [](const auto& text) { CSVSerializer::DeserializeIdValue<Drop>(text); },
        [](const auto& text) { CSVHelper::GetListGroupCSV(CSVReader::Read(text, true), "id"); },
        [](const auto& text) { CSVReader::ReadSpecialSplit(text, false, "[,;]"); },
    };
    // The first table has a doubled quote, a comma inside quotes, two kinds of line ending, a row
    // with a blank id and a fraction in a whole-number column. The second holds one field per
    // line.
    const std::vector<std::string> tables{
        "id,speed,boss,item,counts\n1,2.5,true,\"a \"\"b\"\"\\n\",\"1,2\"\r\n,,,gem,3~4\n2.5,1e3,False,x,\n",
        "key,value\nid,7\nspeed,-0.5\nboss,true\nitem,a|b\ncounts,\"1,2,3\"\n"};
    soak::Fuzz(tables, 500, [&](const std::string& table) {
        for (const auto& read : readers) {
            // Caught for each reader, so that one refusal does not keep the table from the rest.
            try {
                read(table);
            } catch (const std::invalid_argument& error) {
                EXPECT_STRNE(error.what(), "");
            }
        }
    });
}

} // namespace
