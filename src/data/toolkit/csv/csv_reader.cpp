#include "data/toolkit/csv/csv_reader.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "engine/base/parse_number.h"
#include "engine/base/unicode.h"

namespace CSVReader {
namespace {

using Line = std::vector<std::string>;

/// Empty pieces are kept, those at either end too.
Line Split(std::string_view text, const std::regex& pattern) {
    Line pieces;
    const char* rest = text.data();
    const char* const end = rest + text.size();
    for (std::cregex_iterator match(rest, end, pattern); match != std::cregex_iterator(); ++match) {
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    pieces.emplace_back(rest, end);
    return pieces;
}

struct Table {
    Line header;
    std::vector<Line> lines;
};

Table SplitTable(std::string_view text, std::string_view cellPattern) {
    const std::regex lineBreak(LINE_SPLIT_RE.begin(), LINE_SPLIT_RE.end());
    const std::regex cellBreak(cellPattern.begin(), cellPattern.end());
    const Line lines = Split(text, lineBreak);
    Table table;
    if (lines.size() > 1) {
        table.header = Split(lines.front(), cellBreak);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            table.lines.push_back(Split(lines[i], cellBreak));
        }
    }
    return table;
}

Table SplitResource(const std::shared_ptr<const TextResource>& resource) {
    if (!resource) {
        throw std::invalid_argument("There is no text to read as a table");
    }
    return SplitTable(resource->text, SPLIT_RE);
}

std::string Clean(std::string_view cell) {
    std::string cleaned(engine::Trimmed(cell, TRIM_CHARS));
    std::ranges::replace(cleaned, comma, ',');
    return cleaned;
}

std::vector<Row> ToRows(const Table& table) {
    std::vector<Row> rows;
    for (const Line& line : table.lines) {
        if (std::ranges::all_of(line, [](const std::string& cell) { return cell.empty(); })) {
            continue;
        }
        Row& row = rows.emplace_back();
        for (std::size_t column = 0; column < std::min(table.header.size(), line.size()); ++column) {
            row[table.header[column]] = Clean(line[column]);
        }
    }
    return rows;
}

} // namespace

std::vector<Row> Read(const std::shared_ptr<const TextResource>& resource) {
    return ToRows(SplitResource(resource));
}

std::vector<Row> Read(std::string_view content, bool lowerCaseKey) {
    return ReadSpecialSplit(content, lowerCaseKey, SPLIT_RE);
}

std::vector<Row> ReadSpecialSplit(std::string_view content, bool lowerCaseKey, std::string_view keySplit) {
    Table table = SplitTable(content, keySplit);
    for (std::string& name : table.header) {
        name = std::string(engine::Trimmed(lowerCaseKey ? engine::ToLower(name) : name, " "));
    }
    return ToRows(table);
}

Columns ReadPro(const std::shared_ptr<const TextResource>& resource) {
    const Table table = SplitResource(resource);
    Columns columns;
    for (const std::string& name : table.header) {
        if (!name.empty()) {
            columns.try_emplace(name);
        }
    }
    for (const Line& line : table.lines) {
        for (std::size_t column = 0; column < std::min(table.header.size(), line.size()); ++column) {
            if (table.header[column].empty()) {
                throw std::invalid_argument("Column " + std::to_string(column) + " has cells but no name");
            }
            columns[table.header[column]].push_back(Clean(line[column]));
        }
    }
    return columns;
}

Columns ReadPro(const std::string& file) {
    return ReadPro(engine::Resources::Instance().Load<TextResource>(file));
}

} // namespace CSVReader
