/*
 * Looks texts up by category and key under changing cultures, and checks the fallbacks for
 * languages, tables and keys that are not there. `Speak` goes from a system language to its
 * culture and makes that the current one. Some tests replace asset files in between, to tell a
 * fresh read from a remembered one.
 */
#include "ui/localization/localization.h"

#include <set>

#include <gmock/gmock.h>

#include "data/game_manager.h"
#include "engine/ui/text.h"
#include "support/test_engine.h"
#include "ui/localization/localize_helper.h"
#include "ui/toolkit/r_localize.h"

namespace {

using engine::SystemLanguage;
using testing::ElementsAre;
using testing::HasSubstr;

class Localized : public testing::Test, public support::TestEngine {
protected:
    void Speak(SystemLanguage language) {
        localization.SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(language));
    }

    Localization& localization = Localization::Current();
};

// The English table is the yardstick: a key that only another language has goes unnoticed. A
// missing text comes back empty, hence the comparison with "".
TEST_F(Localized, EveryCultureHasEveryText) {
    const auto english = LocalizeProvider(localization).Load("localize");
    for (const SystemLanguage language : Locale::SupportLanguages()) {
        Speak(language);
        for (const auto& [key, text] : english.value().data) {
            EXPECT_NE(localization.Get("localize", key), "")
                << localization.LocalCultureInfo().name << ' ' << key;
        }
    }
}

TEST_F(Localized, TheGamesLanguagesEachHaveTheirOwnTable) {
    auto& manager = Spawn<GameManager>();
    manager.Init();
    std::set<std::string> translations;
    for (const Language& language : manager.systemLanguages) {
        Speak(language.systemLanguage);
        translations.insert(R::localize::no_ads());
    }
    // The set drops duplicates, so two languages that shared one table would bring the size below
    // 12.
    EXPECT_EQ(translations.size(), 12U);
}

// Hindi has no culture and gets English, while for Unknown the culture passed in is used. Each
// logs its own warning.
TEST_F(Localized, ALanguageWithoutACultureFallsBackWithAWarning) {
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage::Hindi).name, "en");
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage::Unknown, {"fr"}).name, "fr");
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("cannot be found!"), HasSubstr("is Unknown")));
}

TEST_F(Localized, ATableIsLookedForOnceUntilTheCultureReallyChanges) {
    int changes = 0;
    localization.CultureInfoChanged.Add([&](Localization&) { ++changes; });
    // The broken table is read by the first `Get`, which logs the error. That failure is
    // remembered too, so the valid table put in its place below is not seen yet.
    assets.Replace("Localization/en/shop.json", "{");
    EXPECT_EQ(localization.Get("shop", "buy"), "");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Localization/en/shop")));

    const std::string table = R"({"data":{"keys":["buy"],"values":["Buy"]}})";
    assets.Replace("Localization/en/shop.json", table);
    assets.Replace("Localization/zhtw/shop.json", table);
    log.Clear();
    // English is already the culture, so neither this call nor the next one counts as a change or
    // makes the table be read again.
    Speak(SystemLanguage::English);
    localization.SetLocalCultureInfo(std::nullopt);
    EXPECT_EQ(localization.Get("shop", "buy"), "");
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Key is not exist: shop-buy")));

    // A real change drops what was remembered. The culture zh-TW reads from the folder zhtw, and
    // this is the one change that listeners hear of.
    Speak(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(localization.Get("shop", "buy"), "Buy");
    EXPECT_THAT(log.Infos(), ElementsAre("language: zh-TW"));
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(localization.Get("", "buy"), std::invalid_argument);
}

TEST_F(Localized, ALabelFollowsTheCultureEachTimeItIsShown) {
    auto& label = Spawn<engine::Text>("play");
    auto& helper = label.Owner().AddComponent<LocalizeHelper>();
    // No frame is run here: the text has to be right as soon as the object is active again.
    const auto showAgain = [&] {
        label.Owner().SetActive(false);
        label.Owner().SetActive(true);
        return label.text;
    };
    RunFrames();
    EXPECT_EQ(label.text, "Play");

    Speak(SystemLanguage::Russian);
    helper.caseSelect = TextCaseComponent::UpperCase;
    EXPECT_EQ(showAgain(), "ИГРАТЬ");

    // The key is still "play", although the label's text has been replaced since. Without an entry
    // in this category, the label shows category and key behind a "#".
    helper.Category = "shop";
    EXPECT_EQ(showAgain(), "#shop_play");
}

} // namespace
