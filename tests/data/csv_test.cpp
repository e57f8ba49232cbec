/*
 * Covers the CSV layers: plain readers that return rows or columns of text, helpers that group
 * such rows by a tag, and serializers that fill described structs. The structs below carry
 * defaults that differ from zero in places, which shows when a cell or column was left unread.
 * CsvReader and CSVSerializer look alike but split lists differently, so both are run on similar
 * input.
 */
#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

#include "data/toolkit/csv/csv_helper.h"
#include "data/toolkit/csv/csv_serializer.h"
#include "data/toolkit/csv/csv_tools.h"
#include "support/test_engine.h"

namespace csv_test {

namespace CsvReader = Ulmora::CsvTools::CsvReader;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

enum class Enemy { Rat, Bat, Ogre };
// The descriptions give the deserializer the names of enumerators and members, so a renamed member
// also changes the column it is read from.
BOOST_DESCRIBE_ENUM(Enemy, Rat, Bat, Ogre)

struct Troop {
    Enemy enemy{};
    std::vector<int> lanes;
};
BOOST_DESCRIBE_STRUCT(Troop, (), (enemy, lanes))

struct Prize {
    short itemId = -1;
    bool rare = false;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (itemId, rare))

struct Wave {
    std::string name;
    std::vector<Troop> troops;
    Prize prize;
};
BOOST_DESCRIBE_STRUCT(Wave, (), (name, troops, prize))

struct Hero {
    int maxhp = 0;
    float speed = 1;
    std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(Hero, (), (maxhp, speed, tags))

TEST(PlainCsv, ReadsRowsAndColumns) {
    using Rows = std::vector<CSVReader::Row>;
    support::TestEngine run;
    // Mixes four kinds of line end. A bar inside a cell stands for a comma, and the cell beyond
    // the header is dropped. Read skips the row of empty cells, while ReadPro keeps it and the
    // empty last line.
    run.assets.Replace("table.csv", " Name ,n\r\n\"a|b\",1,extra\n\r,\rc\n");
    run.assets.Replace("nameless.csv", "a,\n1,2");

    EXPECT_EQ(CSVReader::Read(engine::Resources::Instance().Find<TextResource>("table")),
              (Rows{{{" Name ", "a,b"}, {"n", "1"}}, {{" Name ", "c"}}}));
    // The separator is a regular expression, so two semicolons count as one break. Here the column
    // names are also trimmed and put in lower case.
    EXPECT_EQ(CSVReader::ReadSpecialSplit(" Name ;N\na;;b", true, ";+"), (Rows{{{"name", "a"}, {"n", "b"}}}));
    EXPECT_THAT(CSVReader::Read("only,header", false), IsEmpty());
    EXPECT_EQ(CSVReader::ReadPro("table"),
              (CSVReader::Columns{{" Name ", {"a,b", "", "c", ""}}, {"n", {"1", ""}}}));

    EXPECT_THROW(CSVReader::Read(nullptr), std::invalid_argument);
    EXPECT_THROW(CSVReader::ReadPro("nameless"), std::invalid_argument);
    EXPECT_ANY_THROW(CSVReader::ReadPro("missing"));
}

TEST(PlainCsv, GroupsRowsByTheirTag) {
    const support::LogCapture log;
    const auto rows = CSVReader::Read("tag,x\n,a\n1,b\n01,c\n ,d\n2,e", false);
    // A row with a blank tag stays with its neighbours, and the leading one joins the first tag.
    // This variant compares tags as text, so 1 and 01 are two groups; the next compares numbers
    // and merges them.
    EXPECT_THAT(CSVHelper::GetListGroupCSV(rows, "tag"), ElementsAre(SizeIs(2), SizeIs(2), SizeIs(1)));
    EXPECT_THAT(CSVHelper::getListGroupCSV(rows, "tag"), ElementsAre(SizeIs(4), SizeIs(1)));

    EXPECT_THAT(CSVHelper::GetListGroupCSV(rows, "absent"), ElementsAre(rows));
    EXPECT_THAT(log.Warnings(), ElementsAre("Load Group csv count = 0"));
    EXPECT_THROW(CSVHelper::getListGroupCSV(rows, "absent"), std::invalid_argument);
    EXPECT_THROW(CSVHelper::getListGroupCSV(rows, "x"), std::invalid_argument);

    EXPECT_EQ(CSVHelper::GetIdFromFileName("level_12_hard"), 12);
    EXPECT_THROW(CSVHelper::GetIdFromFileName("level"), std::invalid_argument);
}

TEST(QuotedCsv, ParsesQuotesEscapesAndEmptyCells) {
    // A trailing comma and a blank line add nothing. A closing quote ends its cell even with text
    // right behind it. In the raw string the backslash and n become a line break inside quotes but
    // stay two characters outside, and an unclosed quote runs to the end.
    const std::pair<const char*, csv::Rows> cases[] = {
        {"a,,b", {{"a", "", "b"}}},
        {"a,b,\r\n\r\nc", {{"a", "b"}, {"c"}}},
        {R"("x""y",z)", {{"x\"y", "z"}}},
        {R"("ab"cd,e)", {{"ab", "cd", "e"}}},
        {R"("\"1,\n2",\n)", {{"\"1,\n2", "\\n"}}},
        {"\"never\nclosed", {{"never\nclosed"}}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(CsvReader::ParseCsv(text), rows) << text;
    }
}

TEST(QuotedCsv, BuildsNestedRecordsFromSeveralRows) {
    // A row without a name continues the record above it. The second row has no enemy, so it adds
    // no troop, and its 9 does not replace the prize. The third adds an Ogre by number. Ties round
    // to even, so 2.5 gives 2 and 3.5 gives 4.
    const auto waves = CsvReader::Deserialize<Wave>(
        "name,enemy,lanes,item_id,rare\n"
        "first,Rat,\"1,2~3\",2.5,True\n"
        ",,,9\n"
        ",2\n"
        "second,Bat,4,3.5\n");
    EXPECT_THAT(waves, ElementsAre(FieldsAre("first",
                                             ElementsAre(FieldsAre(Enemy::Rat, ElementsAre(1, 2, 3)),
                                                         FieldsAre(Enemy::Ogre, IsEmpty())),
                                             FieldsAre(2, true)),
                                   FieldsAre("second", ElementsAre(FieldsAre(Enemy::Bat, ElementsAre(4))),
                                             FieldsAre(4, false))));
}

TEST(QuotedCsv, RefusesAFaultyTableAndNamesTheFault) {
    const std::string header = "name,enemy,lanes,item_id,rare\n";
    // Keys that differ by an underscore name the same field and clash. Numbers are rounded before
    // the range check, so 40000.2 is reported as 40000, above the 32767 a short can hold.
    const std::pair<std::string, const char*> cases[] = {
        {"", "The table has no header"},
        {"Item_Id", "Key is not valid: Item_Id"},
        {"__", "Key is not valid: __"},
        {"item_id,item__id", "Key is duplicate: item__id"},
        {"name,enemy\na,Rat", "Key is not exist: lanes"},
        {header + "a", "Row 1 of the table is too short"},
        {header + "a,rat", "Cannot read \"rat\" as Enemy"},
        {header + "a,Rat,1~~2", "Cannot read \"\" as int"},
        {header + "a,Rat,1,40000.2", "Cannot read \"40000\" as short"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { CsvReader::Deserialize<Wave>(row.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(row.second)));
    }
}

TEST(QuotedCsv, BuildsFlatRecordsAndRecordsListedByField) {
    const support::LogCapture log;
    // This serializer splits lists at commas and leaves the tilde alone. The empty cell and the
    // absent speed column keep the defaults 0 and 1.
    EXPECT_THAT(CSVSerializer::Deserialize<Hero>("Max HP,tags\n30,\"a~b,c\"\n,d"),
                ElementsAre(FieldsAre(30, 1, ElementsAre("a~b", "c")), FieldsAre(0, 1, ElementsAre("d"))));
    EXPECT_THROW(CSVSerializer::Deserialize<Hero>("tags,tags"), std::invalid_argument);

    // Here each row names a field. The spaces after speed are ignored, the row without an id is
    // skipped, and the field that is not listed is merely logged.
    const char* const byField = "id,value\nspeed  ,2.5\n,skipped\ntags,a~b";
    EXPECT_THAT(CsvReader::DeserializeIdValue<Hero>(byField), FieldsAre(0, 2.5F, ElementsAre("a", "b")));
    EXPECT_THAT(log.Infos(), ElementsAre("Miss maxhp"));
    EXPECT_THAT(CSVSerializer::DeserializeIdValue<Hero>(byField).tags, ElementsAre("a~b"));
    EXPECT_THROW(CsvReader::DeserializeIdValue<Hero>("id\nspeed\nspeed "), std::invalid_argument);
}

} // namespace csv_test
