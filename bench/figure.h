#pragma once

#include <string>

namespace bench {

/// What one measure found. Lower is better.
struct Figure {
    double value = 0;
    std::string basis; ///< The readings and the floor behind it, in words.
};

} // namespace bench
