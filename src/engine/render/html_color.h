#pragma once

#include <optional>
#include <string_view>

#include "engine/render/color.h"

namespace engine {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the basic colour names of the web, in any letter
/// case.
std::optional<Color> ParseHtmlColor(std::string_view text);

} // namespace engine
