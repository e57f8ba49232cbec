#pragma once

#include "app/settings.h"

namespace app {

/// Registers the "Managers/..." templates, from which the managers that outlast scenes make themselves.
void RegisterManagers(const Settings& settings);

} // namespace app
