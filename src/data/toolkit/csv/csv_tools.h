#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "data/toolkit/csv/csv_table.h"

/// Builds records that are declared to Boost.Describe from a table. The header names each field in snake
/// case: "item_id" fills `itemId`. A nested record takes its columns from the same row, and an array of
/// records also from the rows below it:
///
///     wave,enemy,count
///     1,rat,4
///     ,bat,2
///     2,ogre,1
///
/// Any fault fails the whole call with a `std::invalid_argument`.
namespace Ulmora::CsvTools::CsvReader {
namespace detail {

inline constexpr std::string_view kArraySeparators = ",~";

class Builder {
public:
    explicit Builder(const csv::Rows& rows);

    /// The records that start at `firstRow` or below it with a cell in `column`, up to the next record of the
    /// parent.
    template <class T>
    std::vector<T> CreateArray(std::size_t firstRow, std::size_t column, std::size_t parentColumn) const {
        std::vector<T> records;
        for (const std::size_t row : RecordRows(firstRow, column, parentColumn)) {
            records.push_back(Create<T>(row, column));
        }
        return records;
    }

private:
    /// `column` is the one whose cells start the records of this type.
    template <class T>
    T Create(std::size_t row, std::size_t column) const {
        T record{};
        engine::ForEachRecordField(record, [&]<class Field>(std::string_view name, Field& field) {
            if constexpr (csv::FitsACell<Field>) {
                csv::SetValue(field, _rows[row], ColumnOf(name), kArraySeparators);
            } else if constexpr (csv::Array<Field>) {
                using Element = typename Field::value_type;
                field = CreateArray<Element>(row, FirstColumn<Element>(), column);
            } else {
                field = Create<Field>(row, FirstColumn<Field>());
            }
        });
        return record;
    }

    /// The leftmost column among the fields of `T`; beyond every row when none has one.
    template <class T>
    std::size_t FirstColumn() const {
        std::size_t first = std::numeric_limits<std::size_t>::max();
        boost::mp11::mp_for_each<engine::RecordFields<T>>([&](auto field) {
            if (const auto found = _header.find(field.name); found != _header.end()) {
                first = std::min(first, found->second);
            }
        });
        return first;
    }

    std::size_t ColumnOf(std::string_view fieldName) const;
    std::vector<std::size_t> RecordRows(std::size_t firstRow, std::size_t column,
                                        std::size_t parentColumn) const;

    const csv::Rows& _rows;
    csv::Header _header;
};

} // namespace detail

inline csv::Rows ParseCsv(std::string_view text, char separator = ',') {
    return csv::Parse(text, separator);
}

/// One record for each row whose first cell is not empty. Every plain field must have a column.
template <class T>
std::vector<T> Deserialize(const csv::Rows& rows) {
    return detail::Builder(rows).CreateArray<T>(1, 0, 0);
}

template <class T>
std::vector<T> Deserialize(std::string_view text, char separator = ',') {
    return Deserialize<T>(ParseCsv(text, separator));
}

/// One record from a table that has a field's name and its value in each row.
template <class T>
T DeserializeIdValue(const csv::Rows& rows, std::size_t idCol = 0, std::size_t valCol = 1) {
    return csv::CreateIdValue<T>(rows, idCol, valCol, detail::kArraySeparators);
}

template <class T>
T DeserializeIdValue(std::string_view text, std::size_t idCol = 0, std::size_t valCol = 1) {
    return DeserializeIdValue<T>(ParseCsv(text), idCol, valCol);
}

} // namespace Ulmora::CsvTools::CsvReader
