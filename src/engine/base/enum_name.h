#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

// Names of the enumerations that are declared to Boost.Describe, with `BOOST_DESCRIBE_ENUM` or
// `BOOST_DEFINE_ENUM_CLASS`.

namespace engine {

/// Calls `visit(name, value)` for each enumerator, in the order of the description.
template <class Enum, class Visitor>
void ForEachEnumerator(Visitor visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto enumerator) { visit(std::string_view(enumerator.name), enumerator.value); });
}

/// The name of the first enumerator with this value, or the number as text when there is none.
template <class Enum>
std::string EnumName(Enum value) {
    std::string_view found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum candidate) {
        if (found.empty() && candidate == value) {
            found = name;
        }
    });
    return found.empty() ? std::to_string(static_cast<std::underlying_type_t<Enum>>(value))
                         : std::string(found);
}

/// The enumerator with exactly this name, letter case included.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    std::optional<Enum> found;
    ForEachEnumerator<Enum>([&](std::string_view candidate, Enum value) {
        if (candidate == name) {
            found = value;
        }
    });
    return found;
}

} // namespace engine
