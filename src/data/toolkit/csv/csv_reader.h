#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/toolkit/text_resource.h"

/// The simplest reader of tables: it splits at patterns and knows no quoting. Quotes round a cell are
/// dropped, and `comma` stands for a comma within one. A text of fewer than two lines has no rows.
namespace CSVReader {

inline constexpr std::string_view SPLIT_RE = ",";
inline constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
inline constexpr std::string_view TRIM_CHARS = "\"";
inline constexpr char comma = '|';

/// Cells by the name of their column.
using Row = std::map<std::string, std::string>;
using Columns = std::map<std::string, std::vector<std::string>>;

/// Every line that has any content, with the header's names as they stand. Throws for null.
std::vector<Row> Read(const std::shared_ptr<const TextResource>& resource);

/// As above, but the header's names lose the spaces round them.
std::vector<Row> Read(std::string_view content, bool lowerCaseKey);

/// As `Read`, with cells parted by the regular expression `keySplit`.
std::vector<Row> ReadSpecialSplit(std::string_view content, bool lowerCaseKey, std::string_view keySplit);

/// The table by columns, blank lines included. Throws for null, and for a cell in a column without a name.
Columns ReadPro(const std::shared_ptr<const TextResource>& resource);

/// As above, for the resource of this name.
Columns ReadPro(const std::string& file);

} // namespace CSVReader
