#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/record_fields.h"
#include "engine/io/json.h"

// Records to and from JSON. This header is heavy: include it from source files only. A record's own header
// needs just <boost/describe/class.hpp>:
//
//     struct Hole { glm::vec2 centre; bool locked = false; };
//     BOOST_DESCRIBE_STRUCT(Hole, (), (centre, locked))
//
// A record is an object with its fields' names as keys, in the described order, inherited fields first. A
// field may be a bool, a number, a string, an enumeration (its integer), a `glm::vec2` or `vec3` ("x", "y",
// "z"), a record, a `Json`, or a `vector`, `optional` (null when absent) or string-keyed `map` of these. A
// class that is stored as something else offers `Form ToStoredForm() const` and `void LoadStoredForm(Form)`.

namespace engine {

/// What reading does about a field that the JSON lacks. Keys that name no field are always ignored.
enum class JsonMode {
    /// It is an error.
    Strict,
    /// The field keeps its value, as it does when its key holds null.
    Lenient,
};

namespace json_detail {

/// Where a value lies in the document. The links live on the stack, and become text only for an error.
struct Place {
    const Place* parent = nullptr;
    /// The member's name; empty for an element of an array.
    std::string_view key;
    std::size_t index = 0;

    [[noreturn]] void Fail(std::string_view problem) const;
    void Expect(bool holds, std::string_view expected, const Json& found) const;
};

/// The double with the fewest digits that reads back as `value`, so that 0.1f is written as 0.1.
double ShortestDouble(float value);

double ReadNumber(const Json& json, double largest, const Place& place);

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

template <class T>
concept HasStoredForm = requires(T value) {
    value.LoadStoredForm(value.ToStoredForm());
};

/// Calls `visit(name, field)` for each field of a record or a vector.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    using T = std::remove_const_t<Record>;
    if constexpr (std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3>) {
        constexpr std::string_view kAxes = "xyz";
        for (int axis = 0; axis < T::length(); ++axis) {
            visit(kAxes.substr(axis, 1), record[axis]);
        }
    } else {
        ForEachRecordField(record, visit);
    }
}

template <std::integral T>
T ReadInteger(const Json& json, const Place& place) {
    place.Expect(json.is_number_integer(), "a whole number", json);
    if (json.is_number_unsigned() ? !std::in_range<T>(json.get<std::uint64_t>())
                                  : !std::in_range<T>(json.get<std::int64_t>())) {
        place.Fail("the number is out of range");
    }
    return json.get<T>();
}

template <class T>
void Read(const Json& json, T& value, JsonMode mode, const Place& place);

template <class List>
void ReadList(const Json& json, List& list, JsonMode mode, const Place& place) {
    place.Expect(json.is_array(), "an array", json);
    list.clear();
    list.reserve(json.size());
    for (const Json& element : json) {
        typename List::value_type item{};
        Read(element, item, mode, {.parent = &place, .index = list.size()});
        list.push_back(std::move(item));
    }
}

template <class Map>
void ReadMap(const Json& json, Map& map, JsonMode mode, const Place& place) {
    place.Expect(json.is_object(), "an object", json);
    map.clear();
    for (const auto& member : json.items()) {
        Read(member.value(), map[member.key()], mode, {.parent = &place, .key = member.key()});
    }
}

template <class Record>
void ReadRecord(const Json& json, Record& record, JsonMode mode, const Place& place) {
    place.Expect(json.is_object(), "an object", json);
    ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        const Place fieldPlace{.parent = &place, .key = name};
        const auto member = json.find(name);
        if (member == json.end()) {
            if (mode == JsonMode::Strict) {
                fieldPlace.Fail("the field is missing");
            }
        } else if (mode == JsonMode::Strict || !member->is_null() || kIsA<Field, std::optional>) {
            Read(*member, field, mode, fieldPlace);
        }
    });
}

template <class T>
void Read(const Json& json, T& value, JsonMode mode, const Place& place) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        place.Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::same_as<T, std::string>) {
        place.Expect(json.is_string(), "a text", json);
        value = json.get<std::string>();
    } else if constexpr (std::integral<T>) {
        value = ReadInteger<T>(json, place);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, place));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(ReadNumber(json, std::numeric_limits<T>::max(), place));
    } else if constexpr (HasStoredForm<T>) {
        decltype(value.ToStoredForm()) form{};
        Read(json, form, mode, place);
        value.LoadStoredForm(std::move(form));
    } else if constexpr (kIsA<T, std::optional>) {
        value.reset();
        if (!json.is_null()) {
            Read(json, value.emplace(), mode, place);
        }
    } else if constexpr (kIsA<T, std::vector>) {
        ReadList(json, value, mode, place);
    } else if constexpr (kIsA<T, std::map>) {
        ReadMap(json, value, mode, place);
    } else {
        ReadRecord(json, value, mode, place);
    }
}

} // namespace json_detail

template <class T>
Json ToJsonValue(const T& value) {
    using json_detail::kIsA;
    if constexpr (std::same_as<T, float>) {
        return json_detail::ShortestDouble(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (json_detail::HasStoredForm<T>) {
        return ToJsonValue(value.ToStoredForm());
    } else if constexpr (kIsA<T, std::optional>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (kIsA<T, std::vector>) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(ToJsonValue<typename T::value_type>(element));
        }
        return array;
    } else {
        Json object = Json::object();
        const auto add = [&](std::string_view name, const auto& field) { object[name] = ToJsonValue(field); };
        if constexpr (kIsA<T, std::map>) {
            for (const auto& [name, field] : value) {
                add(name, field);
            }
        } else {
            json_detail::ForEachField(value, add);
        }
        return object;
    }
}

template <class T>
std::string ToJson(const T& value, JsonLayout layout = JsonLayout::Compact) {
    return FormatJson(ToJsonValue(value), layout);
}

/// Reads `json` over a copy of `defaults`. A `JsonError` names the field, as in
/// "bars[2].size.x: expected a number, found string".
template <class T>
T FromJsonValue(const Json& json, JsonMode mode = JsonMode::Lenient, T defaults = T()) {
    json_detail::Read(json, defaults, mode, {});
    return defaults;
}

template <class T>
T FromJson(std::string_view text, JsonMode mode = JsonMode::Lenient, T defaults = T()) {
    return FromJsonValue<T>(ParseJson(text), mode, std::move(defaults));
}

} // namespace engine
