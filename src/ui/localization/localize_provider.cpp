#include "ui/localization/localize_provider.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/unicode.h"
#include "engine/io/json_record.h"
#include "engine/io/resources.h"
#include "ui/localization/localization.h"

std::string LocalizeProvider::Get(const std::string& category, const std::string& key) {
    if (!IsContain(category)) {
        _data.emplace(category, Load(category));
    }
    const std::optional<LanguageData>& table = _data.at(category);
    if (table && table->data.contains(key)) {
        return table->data.at(key);
    }
    engine::LogWarning("Key is not exist: {}-{} {}", category, key,
                       table ? "(the table has no such key)" : "(there is no table)");
    return {};
}

std::optional<LanguageData> LocalizeProvider::Load(const std::string& category) const {
    if (category.empty()) {
        throw std::invalid_argument("category is empty");
    }
    if (IsContain(category)) {
        throw std::invalid_argument("category is exist: " + category);
    }
    std::string folder = engine::ToLower(_localization.LocalCultureInfo().name);
    std::erase(folder, '-');
    const std::string name = fmt::format("Localization/{}/{}", folder, category);

    const std::optional<std::string> text = engine::Resources::Instance().LoadText(name);
    if (!text) {
        return std::nullopt;
    }
    try {
        return engine::FromJson<LanguageData>(*text, engine::JsonMode::Strict);
    } catch (const engine::JsonError& error) {
        engine::LogError("{}: {}", name, error.what());
        return std::nullopt;
    }
}
