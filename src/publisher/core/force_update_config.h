#pragma once

#include <string>

#include "publisher/core/tavisk_config.h"

namespace publisher {

/// The update prompt's remote settings. A version below the minimum must update; one below the target may.
struct ForceUpdateConfig : TaviskConfig {
    /// Empty for the store's own page of the application.
    std::string t_core_popupUpdate_url_store_android;
    std::string t_core_popupUpdate_url_store_ios;
    std::string t_core_popupUpdate_minVersion_android;
    std::string t_core_popupUpdate_minVersion_ios;
    std::string t_core_popupUpdate_targetVersion_android;
    std::string t_core_popupUpdate_targetVersion_ios;
};
BOOST_DESCRIBE_STRUCT(ForceUpdateConfig, (),
                      (t_core_popupUpdate_url_store_android, t_core_popupUpdate_url_store_ios,
                       t_core_popupUpdate_minVersion_android, t_core_popupUpdate_minVersion_ios,
                       t_core_popupUpdate_targetVersion_android, t_core_popupUpdate_targetVersion_ios))

} // namespace publisher
