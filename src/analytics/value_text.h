#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Names with their values, in the order they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// At least two digits, so that reports sort counts as text: "07", "123", "-07".
std::string TwoDigitText(std::int64_t value);

/// Up to 15 significant digits and no trailing zeros: "0.25", "1200", "1E-05".
std::string GeneralText(double value);

namespace GameUtils {

/// The payload of an event of the second analytics service: "level_id=7;result=win;".
std::string ParseToString(const TextPairs& values);

} // namespace GameUtils
