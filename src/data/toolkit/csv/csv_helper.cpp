/*
 * Splits table rows into consecutive groups by a tag column, and reads an id out of a file name.
 * The two grouping functions share one algorithm but differ in the tag's type and in what they do
 * when no tag is found.
 */
#include "data/toolkit/csv/csv_helper.h"

#include <stdexcept>

#include "data/toolkit/csv/csv_table.h"
#include "engine/base/log.h"
#include "engine/base/parse_number.h"

namespace CSVHelper {
namespace {

/// Empty when no row has a tag other than `noTag`.
template <class Tag>
std::vector<Group> GroupByTag(const Group& rows, const std::string& column, const Tag& noTag) {
    // Rows without a tag join the group that is open, and those before the first tag join the
    // first group. The tags blank, 1, blank, 2, 1 give three groups: the first three rows, then
    // one row each, since a returning tag does not reopen its old group.
    std::vector<Group> groups(1);
    Tag current = noTag;
    for (const CSVReader::Row& row : rows) {
        const auto cell = row.find(column);
        if (cell != row.end() && !engine::Trimmed(cell->second).empty()) {
            const auto tag = csv::Convert<Tag>(cell->second);
            // The first test keeps the first tag from opening a second group.
            if (current != noTag && current != tag) {
                groups.emplace_back();
            }
            current = tag;
        }
        groups.back().push_back(row);
    }
    if (groups.size() == 1 && current == noTag) {
        groups.clear();
    }
    return groups;
}

} // namespace

// Compares tags as text. Without tags, all rows form a single group, so the result is never empty.
std::vector<Group> GetListGroupCSV(const Group& rows, const std::string& tagSeparator) {
    std::vector<Group> groups = GroupByTag(rows, tagSeparator, std::string());
    if (groups.empty()) {
        engine::LogWarning("Load Group csv count = 0");
        groups.push_back(rows);
    }
    return groups;
}

// Reads the tags as integers, with -1 standing for no tag yet, and throws when no group results.
std::vector<Group> getListGroupCSV(const Group& rows, const std::string& tagSeparator) {
    std::vector<Group> groups = GroupByTag(rows, tagSeparator, -1);
    if (groups.empty()) {
        throw std::invalid_argument("result must not null");
    }
    return groups;
}

int GetIdFromFileName(std::string_view filename) {
    const csv::Row pieces = csv::SplitAtAny(filename, "_");
    if (pieces.size() < 2) {
        throw std::invalid_argument(fmt::format("The file name \"{}\" holds no id", filename));
    }
    // The id is the second piece: "enemy_12_boss" gives 12.
    return csv::Convert<int>(pieces[1]);
}

} // namespace CSVHelper
