#include "publisher/core/config_value.h"

#include <fmt/core.h>

#include "engine/base/unicode.h"
#include "engine/io/json_record.h"

namespace publisher {
namespace {

using engine::Json;

/// A text as the value that it spells; anything else as it is.
Json Unquoted(const Json& value) {
    return value.is_string() ? engine::ParseJson(engine::ToLower(value.get<std::string>())) : value;
}

template <class Number>
Number ToNumber(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (std::integral<Number> && value.is_number_float()) {
        const std::string rounded = fmt::format("{:.0f}", value.get<double>());
        return engine::FromJson<Number>(rounded);
    }
    return engine::FromJsonValue<Number>(Unquoted(value));
}

} // namespace

std::string ConfigValueText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    if (value.is_number_float()) {
        return fmt::format("{}", value.get<double>());
    }
    return value.is_null() ? "" : engine::FormatJson(value);
}

void AssignConfigValue(const Json& value, std::string& field) {
    if (value.is_structured()) {
        throw engine::JsonError(fmt::format("expected a text, found {}", value.type_name()));
    }
    field = ConfigValueText(value);
}

void AssignConfigValue(const Json& value, bool& field) {
    field = value.is_number() ? value.get<double>() != 0 : engine::FromJsonValue<bool>(Unquoted(value));
}

void AssignConfigValue(const Json& value, int& field) {
    field = ToNumber<int>(value);
}

void AssignConfigValue(const Json& value, std::int64_t& field) {
    field = ToNumber<std::int64_t>(value);
}

void AssignConfigValue(const Json& value, float& field) {
    field = ToNumber<float>(value);
}

void AssignConfigValue(const Json& value, double& field) {
    field = ToNumber<double>(value);
}

} // namespace publisher
