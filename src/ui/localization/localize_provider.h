#pragma once

#include <map>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "data/serializable_dictionary.h"

class Localization;

/// The texts of one category in one culture, by key: the asset "Localization/<culture>/<category>".
struct LanguageData {
    StringStringDictionary data;
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (data))

/// Loads the current culture's table of a category on first use, and keeps it. Main thread only.
class LocalizeProvider {
public:
    explicit LocalizeProvider(const Localization& localization) : _localization(localization) {}

    /// The text, or a log line and the empty text when the table or the key is missing.
    /// Throws when the category is empty.
    std::string Get(const std::string& category, const std::string& key);

    /// Reads a table; none when its asset is missing or damaged. Throws when the category is empty or already
    /// kept.
    std::optional<LanguageData> Load(const std::string& category) const;

    bool IsContain(const std::string& category) const { return _data.contains(category); }
    void ClearData() { _data.clear(); }

private:
    const Localization& _localization;
    /// A category without a table is kept too, so that its asset is looked for only once.
    std::map<std::string, std::optional<LanguageData>> _data;
};
