#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A JSON value whose objects keep their members in order.
using Json = nlohmann::ordered_json;

/// A text that is not JSON, or JSON that does not fit the record it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonLayout { Compact, Indented };

/// Parses text from anywhere: nesting or objects large enough to exhaust the stack or the player's patience
/// are refused like any other fault, with a `JsonError`. The error never quotes the text, which may hold a
/// secret.
Json ParseJson(std::string_view text);

/// Never fails: bytes that are not UTF-8 are written as the replacement character.
std::string FormatJson(const Json& value, JsonLayout layout = JsonLayout::Compact);

} // namespace engine
