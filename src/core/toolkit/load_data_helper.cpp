/*
 * Reads a whole file and turns it into UTF-8 according to the byte-order mark it begins with: the
 * first matching entry of a table picks the decoder, which gets only the bytes behind the mark.
 * Text without a known mark is returned byte for byte, with no check that it is UTF-8. Creating
 * folders goes straight to the file system.
 */
#include "core/toolkit/load_data_helper.h"

#include <array>
#include <bit>
#include <string_view>

#include <boost/locale/encoding_utf.hpp>

#include "engine/io/file_system.h"

namespace {

using namespace std::string_view_literals;

template <class Unit, std::endian Order>
std::string Decode(std::string_view bytes) {
    constexpr unsigned kBitsPerByte = 8;
    std::basic_string<Unit> units;
    // Bytes at the end that do not fill a whole unit are dropped, such as the last of five bytes
    // in UTF-16.
    for (; bytes.size() >= sizeof(Unit); bytes.remove_prefix(sizeof(Unit))) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < sizeof(Unit); ++i) {
            // Picks the most significant byte first in either order: the little-endian pair 41 00
            // is read at index 1, then 0, and gives 0x0041.
            const std::size_t next = Order == std::endian::big ? i : sizeof(Unit) - 1 - i;
            unit = unit << kBitsPerByte | static_cast<unsigned char>(bytes[next]);
        }
        units += static_cast<Unit>(unit);
    }
    // Joins surrogate pairs, and by default skips sequences that are not valid instead of
    // throwing.
    return boost::locale::conv::utf_to_utf<char>(units);
}

struct Encoding {
    std::string_view mark;
    std::string (*decode)(std::string_view);
};

/// Longer marks come first, as one of them begins with a shorter one.
constexpr std::array<Encoding, 5> kEncodings{{
    {"\xFF\xFE\0\0"sv, &Decode<char32_t, std::endian::little>},
    {"\0\0\xFE\xFF"sv, &Decode<char32_t, std::endian::big>},
    {"\xEF\xBB\xBF"sv, &Decode<char, std::endian::big>},
    {"\xFF\xFE"sv, &Decode<char16_t, std::endian::little>},
    {"\xFE\xFF"sv, &Decode<char16_t, std::endian::big>},
}};

} // namespace

std::string LoadDataHelper::ReadDataText(const std::filesystem::path& pathFile) {
    std::string bytes = engine::FileSystem::Instance().ReadExisting(pathFile);
    for (const Encoding& encoding : kEncodings) {
        if (bytes.starts_with(encoding.mark)) {
            return encoding.decode(std::string_view(bytes).substr(encoding.mark.size()));
        }
    }
    return bytes;
}

void LoadDataHelper::CreateDirectory(const std::filesystem::path& path) {
    engine::FileSystem::Instance().CreateFolders(path);
}
