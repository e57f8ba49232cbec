#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace app {

/// What the optional settings file may set; each key is a field's name. Every address is empty by default, so
/// that nothing leaves the machine.
struct Settings {
    /// Unlocks the developer panel.
    std::string accessCode = "9q";

    /// Base addresses of the publisher's data warehouse and of its A/B configuration service.
    std::string dataWarehouseUrl;
    std::string abConfigUrl;

    /// The sites that a check of the connection tries: in general, in Persian and in Chinese.
    std::string probeUrl;
    std::string persianProbeUrl;
    std::string chineseProbeUrl;

    /// What identifies the game to the ad services. The Android key serves every platform but iOS.
    std::string androidMediationAppKey = "b37e90c4";
    std::string iosMediationAppKey;
    std::string appOpenAdUnitId = "app-unit-7081655127730846/2968130472";

    /// Six ASCII letters, for a caller of the toolkit to hand to `EncryptHelper::SetKey`.
    std::string cipherKey = "Thread";
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (accessCode, androidMediationAppKey, iosMediationAppKey, appOpenAdUnitId,
                       dataWarehouseUrl, abConfigUrl, probeUrl, persianProbeUrl, chineseProbeUrl, cipherKey))

} // namespace app
