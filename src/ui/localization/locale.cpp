#include "ui/localization/locale.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "engine/base/log.h"

namespace Locale {
namespace {

using engine::SystemLanguage;

struct Entry {
    SystemLanguage language;
    std::string_view culture;
};

constexpr auto Languages = std::to_array<Entry>({
    {SystemLanguage::Afrikaans, "af"},
    {SystemLanguage::Arabic, "ar"},
    {SystemLanguage::Basque, "eu"},
    {SystemLanguage::Belarusian, "be"},
    {SystemLanguage::Bulgarian, "bg"},
    {SystemLanguage::Catalan, "ca"},
    {SystemLanguage::Chinese, "zh-CN"},
    {SystemLanguage::ChineseSimplified, "zh-CN"},
    {SystemLanguage::ChineseTraditional, "zh-TW"},
    {SystemLanguage::Czech, "cs"},
    {SystemLanguage::Danish, "da"},
    {SystemLanguage::Dutch, "nl"},
    {SystemLanguage::English, "en"},
    {SystemLanguage::Estonian, "et"},
    {SystemLanguage::Faroese, "fo"},
    {SystemLanguage::Finnish, "fi"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Greek, "el"},
    {SystemLanguage::Hebrew, "he"},
    {SystemLanguage::Hungarian, "hu"},
    {SystemLanguage::Icelandic, "is"},
    {SystemLanguage::Indonesian, "id"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Latvian, "lv"},
    {SystemLanguage::Lithuanian, "lt"},
    {SystemLanguage::Norwegian, "no"},
    {SystemLanguage::Polish, "pl"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Romanian, "ro"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::SerboCroatian, "hr"},
    {SystemLanguage::Slovak, "sk"},
    {SystemLanguage::Slovenian, "sl"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Swedish, "sv"},
    {SystemLanguage::Thai, "th"},
    {SystemLanguage::Turkish, "tr"},
    {SystemLanguage::Ukrainian, "uk"},
    {SystemLanguage::Vietnamese, "vi"},
});

const Entry* Find(SystemLanguage language) {
    const auto* entry = std::ranges::find(Languages, language, &Entry::language);
    return entry == Languages.end() ? nullptr : entry;
}

} // namespace

CultureInfo DefaultCultureInfo() {
    return {"en"};
}

CultureInfo GetCultureInfoByLanguage(SystemLanguage language, const CultureInfo& fallback) {
    if (const Entry* entry = Find(language)) {
        return {std::string(entry->culture)};
    }
    if (language == SystemLanguage::Unknown) {
        engine::LogWarning("The system language of this application is Unknown");
    } else {
        engine::LogWarning("The system language of this application cannot be found!");
    }
    return fallback;
}

std::vector<SystemLanguage> SupportLanguages() {
    std::vector<SystemLanguage> languages;
    std::ranges::transform(Languages, std::back_inserter(languages), &Entry::language);
    return languages;
}

bool IsSupportLanguage(SystemLanguage language) {
    return Find(language) != nullptr;
}

} // namespace Locale
