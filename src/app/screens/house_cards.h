#pragma once

namespace app {

/// Registers the looks of the local services: the three ad cards, the banner strip and the consent form.
void RegisterHouseCards();

} // namespace app
