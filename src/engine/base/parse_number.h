#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// `text` without the leading and trailing run of any of `characters`.
inline std::string_view Trimmed(std::string_view text, std::string_view characters = " \t\n\v\f\r") {
    const std::size_t first = text.find_first_not_of(characters);
    return first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

/// A decimal number, the same in every locale, with an optional sign and white space round it.
/// None for any other text, and for a number that `T` cannot hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace engine
