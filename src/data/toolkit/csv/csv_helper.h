#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/toolkit/csv/csv_reader.h"

/// Cuts a table into runs of rows that share a tag. A row without a tag stays with the run it is in.
namespace CSVHelper {

inline constexpr int NUMBER_RESOURCE_MAX = 20;

using Group = std::vector<CSVReader::Row>;

/// The tags are the texts in the column `tagSeparator`. Without any, it warns and answers `rows` as one
/// group.
std::vector<Group> GetListGroupCSV(const Group& rows, const std::string& tagSeparator);

/// The tags are integers, of which -1 names no group. Throws for any other text, and when there is no tag.
std::vector<Group> getListGroupCSV(const Group& rows, const std::string& tagSeparator);

/// The piece after the first "_": 12 for "level_12". Throws when that is no integer.
int GetIdFromFileName(std::string_view filename);

} // namespace CSVHelper
