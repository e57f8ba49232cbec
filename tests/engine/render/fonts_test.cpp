/*
 * Renders and wraps text and judges the results by the fonts' own measurements, or against other
 * text, so no stored pictures are needed.
 */
#include "engine/render/fonts.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace engine {
namespace {

std::vector<Pixel> PixelsOf(const Bitmap& bitmap) {
    // The row after the last serves as the end, which relies on rows lying next to each other in
    // memory.
    return {bitmap.Row(0), bitmap.Row(bitmap.Size().y)};
}

TEST(Fonts, EveryScriptHasItsOwnLettersAndIsAsWideAsMeasured) {
    Fonts fonts;
    // Missing letters would all be the same box.
    const std::pair<const char*, const char*> words[] = {{"Level 12", "Lever 21"}, {"Уровень", "Награда"},
                                                         {"设置声音", "音乐振动"}, {"설정", "음악"},
                                                         {"เสียง", "ดนตรี"},         {"ệữ", "ộằ"}};
    for (const auto& [word, other] : words) {
        for (const float size : {19.0F, 64.5F}) {
            const Bitmap set = fonts.Render(word, size, TextAlignment::Left);
            EXPECT_NEAR(set.Size().x, fonts.Measure(word, size).x, 3) << word;
            EXPECT_FALSE(PixelsOf(set) == PixelsOf(fonts.Render(other, size, TextAlignment::Left))) << word;
        }
    }
}

TEST(Fonts, WrapsAtSpacesAndBetweenIdeographs) {
    Fonts fonts;
    // The room is the measured width of widest plus one pixel. A word too long for it gets a line
    // to itself, the ideographic full stop stays with the character before it, and an invalid byte
    // comes through unchanged.
    const struct {
        const char* text;
        const char* widest;
        const char* wrapped;
    } cases[] = {
        {"one two one two", "one two", "one two\none two"},
        {"a unbreakable b\n\nc", "a b", "a\nunbreakable\nb\n\nc"},
        {"设置声音。好", "设置", "设置\n声\n音。\n好"},
        {"\xFF", "wide", "\xFF"},
        {"", "a", ""},
    };
    for (const auto& [text, widest, wrapped] : cases) {
        EXPECT_EQ(fonts.Wrap(text, 20, fonts.Measure(widest, 20).x + 1), wrapped);
    }
}

} // namespace
} // namespace engine
