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

    /// The service that tells whether the player's country requires a consent form, and the key it expects.
    std::string geolocationUrl;
    std::string geolocationKey = "Hq7LmWv3Kd8ZpRt2Nx5Y";

    /// The publisher's pages, which the loading scene's consent panel links to.
    std::string privacyPolicyUrl;
    std::string homePageUrl;

    /// The sites whose date header the toolkit's `TimeManager` reads.
    std::string webTimeUrl;
    std::string secondWebTimeUrl;

    /// The sites that a check of the connection tries: in general, in Persian and in Chinese.
    std::string probeUrl;
    std::string persianProbeUrl;
    std::string chineseProbeUrl;

    /// What identifies the game to the ad services. The Android key serves every platform but iOS.
    std::string androidMediationAppKey = "b37e90c4";
    std::string iosMediationAppKey;
    std::string appOpenAdUnitId = "app-unit-7081655127730846/2968130472";

    /// Six ASCII letters, for the toolkit's `EncryptHelper`.
    std::string cipherKey = "Thread";
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (accessCode, androidMediationAppKey, iosMediationAppKey, appOpenAdUnitId,
                       dataWarehouseUrl, abConfigUrl, geolocationUrl, geolocationKey, privacyPolicyUrl,
                       homePageUrl, webTimeUrl, secondWebTimeUrl, probeUrl, persianProbeUrl, chineseProbeUrl,
                       cipherKey))

} // namespace app
