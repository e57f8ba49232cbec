/*
 * Walks UTF-8 text to change its case, check it or count its characters. Case mapping and checking
 * share one decoder but differ on malformed input: the first copies the byte and goes on, the
 * second stops with false. Counting decodes nothing and looks only at the form of each byte.
 */
#include "engine/base/unicode.h"

#include <algorithm>
#include <array>

#include <utf8proc.h>

namespace engine {
namespace {

/// Reads the first character and answers its length in bytes, which is negative when it is malformed.
utf8proc_ssize_t ReadCharacter(std::string_view text, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text),
                            &character);
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = ReadCharacter(text, character);
        if (length < 0) {
            // Skipping a single byte lets decoding resume at the next one, so valid characters
            // after a bad byte are still mapped.
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        std::array<utf8proc_uint8_t, 4> bytes{};
        result.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(map(character), bytes.data()));
        // Advances by the length read, since the mapped character may take a different number of
        // bytes.
        text.remove_prefix(length);
    }
    return result;
}

} // namespace

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = ReadCharacter(text, character);
        if (length < 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

} // namespace engine
