#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "publisher/dwh/log_types.h"

namespace publisher {

/// Reports to the publisher's data warehouse:
///
///     DWHLog::Log().LevelLog(level, playTime, 0, "normal", LevelStatus::Pass);
///
/// A call never blocks and never fails; without an SDK it does nothing. It stamps the time, and the message
/// is built and sent in the background once the SDK has started. Texts that are too long are cut, and
/// durations are sent as whole seconds. A `maxPassedLevel` raises the one that all messages carry. Safe on
/// any thread.
class DWHLog {
public:
    using Duration = std::chrono::duration<double>;
    using Text = const std::string&;

    static DWHLog& Log();

    /// A step from the previous action to this one. Sent only while a remote setting asks for them.
    void ActionLog(Text actionName);

    /// Also counts the ad.
    void AdsLog(AdType type, Text adWhere);
    void AdsLog(int maxPassedLevel, AdType type, Text adWhere);
    void AdsLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev, Text adNetwork,
                Text adMediation);

    void DefineLog(Text type, Text jsonContent);

    void FunnelLog(Text funnelName, Text action, int priority);
    void FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority);

    void LevelLog(int level, Duration duration, int wave, Text difficulty, LevelStatus status);

    void PropertyLog(Text name, Text value, int priority);
    void PropertyLog(int maxPassedLevel, Text name, Text value, int priority);

    /// Amounts with the same flow, item and currency are summed, and each sum is sent every few seconds.
    void ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency, std::int64_t amount);
    void ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                     std::int64_t amount);

    void SessionLog(Duration sessionTime, Text gameMode);
    void SessionLog(int maxPassedLevel, Duration sessionTime, Text gameMode);

    // Deprecated forms, which take seconds.

    /// "Must ensure duration is in second, use LevelLog(int level, TimeSpan duration, int wave, string
    /// difficulty, LevelStatus status) instead"
    void LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status);
    /// "Must ensure sessionTime is in second, use SessionLog(int maxPassedLevel, TimeSpan sessionTime, string
    /// gameMode) instead"
    void SessionLog(int sessionTime, Text gameMode);
    /// As the one above.
    void SessionLog(int maxPassedLevel, int sessionTime, Text gameMode);
};

/// The log interface, of which `DWHLog` is the only implementation.
using ILog = DWHLog;

} // namespace publisher
