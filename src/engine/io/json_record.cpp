#include "engine/io/json_record.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine::json_detail {
namespace {

std::string PathOf(const Place& place) {
    if (place.parent == nullptr) {
        return {};
    }
    const std::string above = PathOf(*place.parent);
    if (place.key.empty()) {
        return fmt::format("{}[{}]", above, place.index);
    }
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", place.key);
}

} // namespace

void Place::Fail(std::string_view problem) const {
    throw JsonError(parent == nullptr ? std::string(problem) : fmt::format("{}: {}", PathOf(*this), problem));
}

void Place::Expect(bool holds, std::string_view expected, const Json& found) const {
    if (!holds) {
        Fail(fmt::format("expected {}, found {}", expected, found.type_name()));
    }
}

double ShortestDouble(float value) {
    const std::string digits = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
    // Rounding twice may miss the float, or pass the largest one.
    const bool readsBack =
        std::abs(shortest) <= std::numeric_limits<float>::max() && static_cast<float>(shortest) == value;
    return readsBack ? shortest : value;
}

double ReadNumber(const Json& json, double largest, const Place& place) {
    place.Expect(json.is_number(), "a number", json);
    const auto number = json.get<double>();
    if (std::abs(number) > largest) {
        place.Fail("the number is out of range");
    }
    return number;
}

} // namespace engine::json_detail
