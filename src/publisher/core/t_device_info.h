#pragma once

#include <cstdint>
#include <string>

#include "publisher/core/date_time.h"
#include "publisher/core/t_singleton.h"

namespace publisher {

/// Which application runs on which device, and since when. Filled before the SDK has a thread, and read-only
/// from then on.
struct TDeviceInfo : TSingleton<TDeviceInfo> {
    static constexpr const char* FirstLoginDateKey = "FIRST_DATE";
    static constexpr const char* FirstLoginMillisKey = "CREATE_DATE";

    /// Fills the fields; on the very first run it also stores the two stamps.
    static void OnStart();
    static std::string GetDeviceId();

    /// The texts are in lower case, but for `deviceId`.
    std::string gameId;
    std::string gameName;
    std::string platform = "android";
    std::string appVersion;
    std::string sdkCoreVersion = "2.2.4";
    std::string deviceName;
    std::string deviceId;
    DateTime firstLogInDateTime;
    std::int64_t firstLogInMillis = 0;
};

} // namespace publisher
