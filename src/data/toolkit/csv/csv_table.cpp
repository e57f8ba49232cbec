#include "data/toolkit/csv/csv_table.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include "engine/base/type_name.h"
#include "engine/base/unicode.h"

namespace csv {
namespace {

class Parser {
public:
    Parser(std::string_view text, char separator) : _rest(text), _separator(separator) {}

    Rows Run() && {
        while (!_rest.empty()) {
            if (Skip('\r') || Skip('\n')) {
                EndRow();
            } else if (Skip(_separator)) {
                EndCell();
            } else if (Skip('"')) {
                ReadQuoted();
            } else {
                KeepCharacter();
            }
        }
        EndRow();
        return std::move(_rows);
    }

private:
    void ReadQuoted() {
        while (!_rest.empty()) {
            if (Skip(R"(\")") || Skip(R"("")")) {
                _cell += '"';
            } else if (Skip(R"(\n)")) {
                _cell += '\n';
            } else if (Skip('"')) {
                EndCell();
                Skip(_separator);
                return;
            } else {
                KeepCharacter();
            }
        }
    }

    bool Skip(char expected) { return Skip({&expected, 1}); }

    bool Skip(std::string_view expected) {
        const bool found = _rest.starts_with(expected);
        if (found) {
            _rest.remove_prefix(expected.size());
        }
        return found;
    }

    void KeepCharacter() {
        _cell += _rest.front();
        _rest.remove_prefix(1);
    }

    void EndCell() { _row.push_back(std::exchange(_cell, {})); }

    void EndRow() {
        if (!_cell.empty()) {
            EndCell();
        }
        if (!_row.empty()) {
            _rows.push_back(std::exchange(_row, {}));
        }
    }

    std::string_view _rest;
    char _separator;
    std::string _cell;
    Row _row;
    Rows _rows;
};

} // namespace

Rows Parse(std::string_view text, char separator) {
    return Parser(text, separator).Run();
}

Row SplitAtAny(std::string_view text, std::string_view separators) {
    Row pieces;
    boost::split(pieces, text, boost::is_any_of(separators));
    return pieces;
}

const Row& HeaderRow(const Rows& rows) {
    if (rows.empty()) {
        throw std::invalid_argument("The table has no header");
    }
    return rows.front();
}

const std::string& CellAt(const Rows& rows, std::size_t row, std::size_t column) {
    if (column >= rows[row].size()) {
        throw std::invalid_argument(fmt::format("Row {} of the table is too short", row));
    }
    return rows[row][column];
}

std::map<std::string, std::size_t, std::less<>> RowsById(const Rows& rows, std::size_t idColumn) {
    std::map<std::string, std::size_t, std::less<>> rowsById;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::string& id = CellAt(rows, row, idColumn);
        if (!id.empty() && !rowsById.emplace(id.substr(0, id.find_last_not_of(' ') + 1), row).second) {
            throw std::invalid_argument("Id is duplicate: " + id);
        }
    }
    return rowsById;
}

void ThrowUnreadable(std::string_view cell, const std::type_info& type) {
    throw std::invalid_argument(fmt::format("Cannot read \"{}\" as {}", cell, engine::SimpleTypeName(type)));
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = engine::ToLower(engine::Trimmed(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string RoundToInteger(std::string_view cell) {
    return fmt::format("{:.0f}", std::nearbyint(Convert<float>(cell)));
}

} // namespace csv
