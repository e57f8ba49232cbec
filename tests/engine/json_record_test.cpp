/*
 * Reads and writes described structs as JSON, with base fields first and in their listed order,
 * and checks the error for each kind of bad input. Errors name the path of the field but never
 * quote its content. Strict and lenient reading differ in how they treat absent fields.
 */
#include "engine/io/json_record.h"

#include <gmock/gmock.h>

namespace {

using engine::FromJson;
using engine::JsonError;
using engine::JsonMode;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

enum class Metal { Tin = 2, Zinc = 5 };

struct Named {
    std::string name = "unnamed";
};
// Boost.Describe makes the listed members known to generic code, so a field left out of the list
// would be neither read nor written.
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Plate : Named {
    Metal metal = Metal::Tin;
    std::vector<glm::vec2> holes;
    glm::vec3 key{0};
    std::optional<int> limit = 7;
    std::int64_t stamp = 0;
    bool flip = false;
};
BOOST_DESCRIBE_STRUCT(Plate, (Named), (metal, holes, key, limit, stamp, flip))

TEST(JsonRecord, WritesFieldsInOrderAndReadsThemBack) {
    // The stamp is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through
    // one. The 0.1 must come back in its short float form, not as 0.10000000149.
    const std::string text =
        R"({"name":"é","metal":5,"holes":[{"x":0.1,"y":-2.0}],"key":{"x":1.0,"y":2.0,"z":3.5},)"
        R"("limit":null,"stamp":9007199254740993,"flip":true})";

    const auto plate = FromJson<Plate>(text, JsonMode::Strict);

    EXPECT_EQ(plate.metal, Metal::Zinc);
    EXPECT_EQ(plate.holes.at(0).x, 0.1F);
    EXPECT_EQ(plate.limit, std::nullopt);
    EXPECT_EQ(engine::ToJson(plate), text);
}

TEST(JsonRecord, OnlyLenientReadingKeepsDefaultsForAbsentFields) {
    // A null name keeps its default just as an absent field does, and the unknown field "other" is
    // ignored.
    const std::string text = R"({"name":null,"flip":true,"other":1})";

    const auto plate = FromJson<Plate>(text);

    EXPECT_EQ(plate.name, "unnamed");
    EXPECT_EQ(plate.limit, 7);
    EXPECT_TRUE(plate.flip);
    EXPECT_THAT([] { FromJson<Plate>(R"({"name":""})", JsonMode::Strict); },
                ThrowsMessage<JsonError>("metal: the field is missing"));
}

TEST(JsonRecord, RefusesBadInputAndSaysWhere) {
    // The object is never closed, but the number of its members must be refused all the same.
    std::string hugeObject = "{";
    for (int i = 0; i < 30'000; ++i) {
        hugeObject += '"' + std::to_string(i) + "\":0,";
    }
    // The numbers lie just past their types: 1e39 exceeds float, 2147483648 is one more than int
    // holds, and the stamp is one more than 64 bits hold. A recursive reader could run out of
    // stack on 100,000 open brackets.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"holes":[{},{"y":"up"}]})", "holes[1].y: expected a number, found string"},
        {R"({"key":{"z":1e39}})", "key.z: the number is out of range"},
        {R"({"limit":2147483648})", "limit: the number is out of range"},
        {R"({"stamp":9223372036854775808})", "stamp: the number is out of range"},
        {R"({"metal":2.5})", "metal: expected a whole number"},
        {R"({"flip":1})", "flip: expected true or false"},
        {"[]", "expected an object, found array"},
        {"", "line 1"},
        {R"({"stamp":1e999})", "overflow"},
        {R"({"name":"secret)", "missing closing quote"},
        {std::string(100'000, '['), "levels deep"},
        {hugeObject, "members"},
    };
    for (const auto& example : cases) {
        EXPECT_THAT([&] { FromJson<Plate>(example.first); },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr(example.second), Not(HasSubstr("secret")))));
    }
}

TEST(JsonRecord, BracketsInsideATextAreNotNesting) {
    const std::string brackets(100, '[');
    // The value starts with an escaped quote. A depth count that took it for the end of the text
    // would count the 100 brackets after it.
    EXPECT_EQ(FromJson<Named>(R"({"name":"\")" + brackets + R"("})").name, '"' + brackets);
}

} // namespace
