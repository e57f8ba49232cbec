#pragma once

#include <string>
#include <vector>

#include "engine/io/system_language.h"

/// A language, with its region where that matters.
struct CultureInfo {
    /// Such as "en" or "zh-CN".
    std::string name;

    bool operator==(const CultureInfo&) const = default;
};

/// Which culture goes with which system language.
namespace Locale {

CultureInfo DefaultCultureInfo();

/// The culture of `language`; for one that has none, a warning and `fallback`.
CultureInfo GetCultureInfoByLanguage(engine::SystemLanguage language,
                                     const CultureInfo& fallback = DefaultCultureInfo());

inline CultureInfo GetCultureInfo() {
    return DefaultCultureInfo();
}

/// The languages that have a culture.
std::vector<engine::SystemLanguage> SupportLanguages();
bool IsSupportLanguage(engine::SystemLanguage language);

} // namespace Locale
