#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

namespace engine {

/// The languages that a device can report. `EnumName` and `ParseEnum` know their names.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
                        ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English, Estonian,
                        Faroese, Finnish, French, German, Greek, Hebrew, Hindi, Hungarian, Icelandic,
                        Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
                        Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish,
                        Thai, Turkish, Ukrainian, Vietnamese, Unknown)

/// The language of a locale name such as "pt_BR.UTF-8" or "zh-TW". The "C" locale is English.
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace engine
