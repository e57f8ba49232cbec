#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/settings.h"

namespace app {

/// The settings that a JSON text gives; what it leaves out keeps its default. A field whose name ends in
/// "Url" must be empty, `https`, or `http` on this machine. An error names the field and never quotes its
/// value. A key that names no field is ignored with a warning.
Settings ParseSettings(std::string_view json);

/// Reads `file`, which must exist; without one, the user's settings file if there is any.
Settings LoadSettings(const std::optional<std::filesystem::path>& file);

} // namespace app
