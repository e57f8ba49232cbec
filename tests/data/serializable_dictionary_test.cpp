/*
 * Reads dictionaries stored as two parallel JSON lists and checks that writing them out and
 * reading them again changes nothing.
 */
#include "data/serializable_dictionary.h"

#include <gmock/gmock.h>

#include "engine/io/json_record.h"

namespace {

using testing::Pair;

TEST(SerializableDictionary, PairsItsListsByPositionAndSurvivesARoundTrip) {
    // The second "a" overwrites 1 with 3, and whatever has no partner, the key "c" or the value 9,
    // is dropped.
    for (const char* text :
         {R"({"keys":["a","b","a","c"],"values":[1,2,3]})", R"({"keys":["a","b"],"values":[3,2,9]})"}) {
        const auto dictionary = engine::FromJson<StringIntDictionary>(text);
        EXPECT_THAT(dictionary, testing::UnorderedElementsAre(Pair("a", 3), Pair("b", 2)));
        EXPECT_EQ(engine::FromJson<StringIntDictionary>(engine::ToJson(dictionary)), dictionary);
    }
}

} // namespace
