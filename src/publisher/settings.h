#pragma once

#include <string>

namespace publisher {

/// Where the SDK's requests go. A request to an empty address fails at once.
struct Settings {
    /// Base addresses, to which the SDK appends a path.
    std::string dataWarehouseUrl;
    std::string abConfigUrl;

    /// The sites that `NetCheckRequest` tries, by the user's language.
    std::string probeUrl;
    std::string persianProbeUrl;
    std::string chineseProbeUrl;
};

} // namespace publisher
