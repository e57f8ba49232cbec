#pragma once

#include <string>

#include "reliability/soak.h"

namespace soak {

/// `text` with a few random changes. JSON mostly stays JSON, so that the changes get past the parser; that
/// goes for JSON within its strings too.
std::string Mutate(std::string text, Dice& dice);

} // namespace soak
