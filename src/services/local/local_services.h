#pragma once

#include "services/services.h"

namespace services {

/// The services that need no network. They share a `Journal` in the running engine's data folder.
ServiceSet MakeLocalServices();

} // namespace services
