/*
 * Turns a locale name into a language by normalising its spelling and walking a table of prefixes.
 * The first entry that matches decides, so the order of the table is part of the logic.
 */
#include "engine/io/system_language.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/unicode.h"

namespace engine {
namespace {

struct LocalePrefix {
    std::string_view prefix;
    SystemLanguage language;
};

/// The first match counts, so a language's regions stand before the language itself.
constexpr auto kLocalePrefixes = std::to_array<LocalePrefix>({
    {"zh_cn", SystemLanguage::ChineseSimplified},
    {"zh_sg", SystemLanguage::ChineseSimplified},
    {"zh_hans", SystemLanguage::ChineseSimplified},
    {"zh_tw", SystemLanguage::ChineseTraditional},
    {"zh_hk", SystemLanguage::ChineseTraditional},
    {"zh_mo", SystemLanguage::ChineseTraditional},
    {"zh_hant", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::Chinese},
    {"c", SystemLanguage::English},
    {"posix", SystemLanguage::English},
    {"af", SystemLanguage::Afrikaans},
    {"ar", SystemLanguage::Arabic},
    {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},
    {"bs", SystemLanguage::SerboCroatian},
    {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},
    {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},
    {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},
    {"et", SystemLanguage::Estonian},
    {"eu", SystemLanguage::Basque},
    {"fi", SystemLanguage::Finnish},
    {"fo", SystemLanguage::Faroese},
    {"fr", SystemLanguage::French},
    {"he", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},
    {"hr", SystemLanguage::SerboCroatian},
    {"hu", SystemLanguage::Hungarian},
    {"id", SystemLanguage::Indonesian},
    {"is", SystemLanguage::Icelandic},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"lt", SystemLanguage::Lithuanian},
    {"lv", SystemLanguage::Latvian},
    {"nb", SystemLanguage::Norwegian},
    {"nl", SystemLanguage::Dutch},
    {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},
    {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},
    {"sr", SystemLanguage::SerboCroatian},
    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
});

} // namespace

// "pt_BR.UTF-8" becomes "pt_br" and matches "pt"; "zh-Hant-HK" becomes "zh_hant_hk" and matches
// "zh_hant" before the search gets to "zh". An empty name matches nothing and gives `Unknown`.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Drops the encoding and the modifier. With neither present the search gives `npos`, and
    // `substr` keeps the whole name.
    std::string name = ToLower(locale.substr(0, locale.find_first_of(".@")));
    // The table is written with underscores, so hyphenated names have to be brought to that form
    // before the comparison.
    std::ranges::replace(name, '-', '_');
    for (const auto& [prefix, language] : kLocalePrefixes) {
        // A prefix must end where the name ends or at an underscore. Otherwise "c", which stands
        // early in the table, would claim "cs_cz" and "ca_es" for English.
        if (name.starts_with(prefix) && (name.size() == prefix.size() || name[prefix.size()] == '_')) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

} // namespace engine
