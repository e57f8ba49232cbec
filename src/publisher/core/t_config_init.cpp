/*
 * Hands the blocking fetch to a scheduled action and yields after each check that finds it
 * unfinished.
 */
#include "publisher/core/t_config_init.h"

#include "publisher/core/t_action.h"
#include "publisher/core/tavisk_config.h"

namespace publisher {

Steps TConfigInit::Init() {
    TaviskConfig::InitConfig();
    const auto webPull = Schedule<UnitAction>(TaviskConfig::UpdateFromWeb);
    while (!webPull->Done()) {
        co_yield {};
    }
}

} // namespace publisher
