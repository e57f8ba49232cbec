#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "engine/platform/window.h"

namespace app {

constexpr const char* kProductName = "Unfasten";

const char* Version();

/// The real outside world: this machine's clock, files, network and sound, and the given window.
engine::Host DesktopHost(engine::Window& window, const std::filesystem::path& assets,
                         const std::filesystem::path& dataFolder);

} // namespace app
