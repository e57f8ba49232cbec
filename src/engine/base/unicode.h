#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Changes the case of UTF-8 text letter by letter, alike in every language. Bytes that are not UTF-8 are
/// kept.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsValidUtf8(std::string_view text);

/// In UTF-8, every byte of a character but the first has the form 10xxxxxx.
inline bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::size_t CharacterCount(std::string_view text);

} // namespace engine
