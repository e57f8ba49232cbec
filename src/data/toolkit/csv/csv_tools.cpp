#include "data/toolkit/csv/csv_tools.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/unicode.h"

namespace Ulmora::CsvTools::CsvReader::detail {
namespace {

std::string Capitalised(const std::string& word) {
    const auto second = std::find_if(word.begin() + 1, word.end(), engine::StartsCharacter);
    return engine::ToUpper({word.begin(), second}).append(second, word.end());
}

std::string FieldName(const std::string& cell) {
    std::string name;
    for (const std::string& piece : csv::SplitAtAny(cell, "_")) {
        name += name.empty() || piece.empty() ? piece : Capitalised(piece);
    }
    if (name.empty() || cell != engine::ToLower(cell)) {
        throw std::invalid_argument("Key is not valid: " + cell);
    }
    return name;
}

} // namespace

Builder::Builder(const csv::Rows& rows) : _rows(rows) {
    for (const std::string& cell : csv::HeaderRow(rows)) {
        if (!_header.emplace(FieldName(cell), _header.size()).second) {
            throw std::invalid_argument("Key is duplicate: " + cell);
        }
    }
}

std::size_t Builder::ColumnOf(std::string_view fieldName) const {
    const auto found = _header.find(fieldName);
    if (found == _header.end()) {
        throw std::invalid_argument(fmt::format("Key is not exist: {}", fieldName));
    }
    return found->second;
}

std::vector<std::size_t> Builder::RecordRows(std::size_t firstRow, std::size_t column,
                                             std::size_t parentColumn) const {
    std::vector<std::size_t> starts;
    for (std::size_t row = firstRow; row < _rows.size(); ++row) {
        if (row != firstRow && column != parentColumn && !csv::CellAt(_rows, row, parentColumn).empty()) {
            break;
        }
        if (!csv::CellAt(_rows, row, column).empty()) {
            starts.push_back(row);
        }
    }
    return starts;
}

} // namespace Ulmora::CsvTools::CsvReader::detail
