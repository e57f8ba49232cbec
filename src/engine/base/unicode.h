#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Changes the case of UTF-8 text letter by letter, alike in every language. Bytes that are not UTF-8 are
/// kept.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsValidUtf8(std::string_view text);

} // namespace engine
