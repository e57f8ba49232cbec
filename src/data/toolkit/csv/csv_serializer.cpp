#include "data/toolkit/csv/csv_serializer.h"

#include <locale>
#include <stdexcept>

namespace CSVSerializer::detail {
namespace {

std::string CleanedName(const std::string& cell) {
    const std::locale& ascii = std::locale::classic();
    std::string name;
    for (const char symbol : cell) {
        if (std::isalnum(symbol, ascii)) {
            name += std::tolower(symbol, ascii);
        }
    }
    return name;
}

} // namespace

csv::Header ReadHeader(const csv::Row& cells) {
    csv::Header header;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (!header.emplace(cells[column], column).second) {
            throw std::invalid_argument("Key is duplicate: " + cells[column]);
        }
    }
    for (std::size_t column = 0; column < cells.size(); ++column) {
        header.emplace(CleanedName(cells[column]), column);
    }
    return header;
}

} // namespace CSVSerializer::detail
