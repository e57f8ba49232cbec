/*
 * Parses the text form of an item into its kind, id and amount, and throws when the kind or id
 * cannot be read.
 */
#include "data/item.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/algorithm/string/split.hpp>
#include <fmt/core.h>

#include "engine/base/enum_name.h"
#include "engine/base/parse_number.h"

namespace {

// Tries the name first. An integer is not checked against the enum, so "9" passes as kind 9.
template <class Enum>
std::optional<int> ReadNameOrInteger(const std::string& text) {
    const std::optional<Enum> named = engine::ParseEnum<Enum>(text);
    return named ? static_cast<int>(*named) : engine::ParseNumber<int>(text);
}

} // namespace

Item::Item(std::string_view text) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, [](char symbol) { return symbol == ':'; });
    // Makes the three indexes below valid: "Resources:Gold" gets an empty third piece and so the
    // value 0, while pieces after the third are dropped.
    pieces.resize(3);
    const auto require = [text](std::optional<int> number, std::string_view what) {
        if (!number) {
            throw std::invalid_argument(fmt::format("The item \"{}\" has no readable {}", text, what));
        }
        return *number;
    };

    // The kind comes first because it decides how the id is read: "Resources:Gold:100" gives 1, 0
    // and 100, but "2:Gold:1" throws, as only `Resources` has named ids.
    type = static_cast<TypeResources>(require(ReadNameOrInteger<TypeResources>(pieces[0]), "kind"));
    id = require(type == TypeResources::Resources ? ReadNameOrInteger<TypeResourcesValue>(pieces[1])
                                                  : engine::ParseNumber<int>(pieces[1]),
                 "id");
    value = engine::ParseNumber<int>(pieces[2]).value_or(0);
}
