/*
 * Checks case conversion beyond ASCII, and that bytes which are not valid UTF-8 survive it.
 */
#include "engine/base/unicode.h"

#include <gtest/gtest.h>

namespace {

TEST(Unicode, ChangesCaseInEveryScriptAndKeepsStrayBytes) {
    EXPECT_EQ(engine::ToUpper("Звук, tiếng 日本\xff!"), "ЗВУК, TIẾNG 日本\xff!");
    EXPECT_EQ(engine::ToLower("ÉCRAN \xc3"), "écran \xc3");
}

} // namespace
