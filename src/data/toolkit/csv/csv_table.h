#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <boost/describe/enumerators.hpp>

#include "engine/base/enum_name.h"
#include "engine/base/log.h"
#include "engine/base/parse_number.h"
#include "engine/base/record_fields.h"

/// What `Ulmora::CsvTools::CsvReader` and `CSVSerializer` share: the parser and the reading of cells into
/// fields. Every fault in a table is a `std::invalid_argument`.
namespace csv {

using Row = std::vector<std::string>;

/// Row 0 is the header.
using Rows = std::vector<Row>;

/// Column numbers by field name.
using Header = std::map<std::string, std::size_t, std::less<>>;

/// Within quotes, `""` and `\"` are a quote and `\n` is a line feed; a closing quote ends the cell. An empty
/// line gives no row, and an unquoted empty cell at the end of a line is dropped.
Rows Parse(std::string_view text, char separator);

/// Empty pieces are kept.
Row SplitAtAny(std::string_view text, std::string_view separators);

/// These two throw when the table is too short.
const Row& HeaderRow(const Rows& rows);
const std::string& CellAt(const Rows& rows, std::size_t row, std::size_t column);

/// The numbers of the rows below the header that have an id, by that id. Throws for a repeated one.
std::map<std::string, std::size_t, std::less<>> RowsById(const Rows& rows, std::size_t idColumn);

[[noreturn]] void ThrowUnreadable(std::string_view cell, const std::type_info& type);
std::optional<bool> ParseBool(std::string_view text);

/// The single-precision number in `cell` to the nearest integer, a half to the even one, as text.
std::string RoundToInteger(std::string_view cell);

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

template <class T>
concept Array = std::same_as<T, std::vector<typename T::value_type>>;

/// A field that one cell can fill.
template <class T>
concept FitsACell = Scalar<T> ||(Array<T>&& Scalar<typename T::value_type>);

template <class T>
T Convert(std::string_view text) {
    std::optional<T> value;
    if constexpr (std::same_as<T, std::string>) {
        value = text;
    } else if constexpr (std::same_as<T, bool>) {
        value = ParseBool(text);
    } else if constexpr (std::same_as<T, char>) {
        value = text.size() == 1 ? std::optional(text.front()) : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = engine::ParseNumber<T>(text);
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto number = engine::ParseNumber<std::underlying_type_t<T>>(text)) {
            value = static_cast<T>(*number);
        } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            value = engine::ParseEnum<T>(engine::Trimmed(text));
        }
    }
    if (!value) {
        ThrowUnreadable(text, typeid(T));
    }
    return *value;
}

/// Fills `field` from a column of `row`; an empty or absent cell leaves it alone. The elements of an array
/// are parted by any of `arraySeparators`.
template <class T>
void SetValue(T& field, const Row& row, std::size_t column, std::string_view arraySeparators) {
    if (column >= row.size() || row[column].empty()) {
        return;
    }
    const std::string& cell = row[column];
    if constexpr (Array<T>) {
        field.clear();
        for (const std::string& piece : SplitAtAny(cell, arraySeparators)) {
            field.push_back(Convert<typename T::value_type>(piece));
        }
    } else if constexpr (std::signed_integral<T> && sizeof(T) > 1) {
        field = Convert<T>(cell.find('.') == std::string::npos ? cell : RoundToInteger(cell));
    } else {
        field = Convert<T>(cell);
    }
}

/// One record from a table that has a row for each field. It logs the fields that have none.
template <class T>
T CreateIdValue(const Rows& rows, std::size_t idCol, std::size_t valCol, std::string_view arraySeparators) {
    const auto rowsById = RowsById(rows, idCol);
    T record{};
    engine::ForEachRecordField(record, [&](std::string_view name, auto& field) {
        if (const auto row = rowsById.find(name); row != rowsById.end()) {
            SetValue(field, rows[row->second], valCol, arraySeparators);
        } else {
            engine::LogInfo("Miss {}", name);
        }
    });
    return record;
}

} // namespace csv
