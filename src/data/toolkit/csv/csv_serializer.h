#pragma once

#include <string_view>
#include <vector>

#include "data/toolkit/csv/csv_table.h"

/// Builds flat records that are declared to Boost.Describe from a table, one to a row. A column fills the
/// field of its name or of that name in lower-case letters and digits only: "Max HP" fills `maxhp`. A field
/// without a column is left alone. Any fault fails the whole call with a `std::invalid_argument`.
namespace CSVSerializer {
namespace detail {

inline constexpr std::string_view kArraySeparators = ",";

csv::Header ReadHeader(const csv::Row& cells);

template <class T>
T Create(const csv::Row& row, const csv::Header& header) {
    T record{};
    engine::ForEachRecordField(record, [&](std::string_view name, auto& field) {
        if (const auto column = header.find(name); column != header.end()) {
            csv::SetValue(field, row, column->second, kArraySeparators);
        }
    });
    return record;
}

} // namespace detail

inline csv::Rows ParseCSV(std::string_view text, char separator = ',') {
    return csv::Parse(text, separator);
}

template <class T>
std::vector<T> Deserialize(const csv::Rows& rows) {
    const csv::Header header = detail::ReadHeader(csv::HeaderRow(rows));
    std::vector<T> records;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        records.push_back(detail::Create<T>(rows[row], header));
    }
    return records;
}

template <class T>
std::vector<T> Deserialize(std::string_view text, char separator = ',') {
    return Deserialize<T>(ParseCSV(text, separator));
}

/// One record from a table that has a field's name and its value in each row.
template <class T>
T DeserializeIdValue(const csv::Rows& rows, std::size_t idCol = 0, std::size_t valCol = 1) {
    return csv::CreateIdValue<T>(rows, idCol, valCol, detail::kArraySeparators);
}

template <class T>
T DeserializeIdValue(std::string_view text, std::size_t idCol = 0, std::size_t valCol = 1) {
    return DeserializeIdValue<T>(ParseCSV(text), idCol, valCol);
}

} // namespace CSVSerializer
