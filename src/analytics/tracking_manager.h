#pragma once

#include <string>
#include <string_view>

#include "analytics/value_text.h"
#include "services/second_analytics.h"

/// The game's way to the second analytics service. Main thread only.
class TrackingManager {
public:
    TrackingManager() = delete;

    /// Where the latest rewarded ad was asked for. The next rewarded impression reports and empties it.
    static inline std::string rewardLocation;

    static void StartLevel(int level, std::string_view environment);
    static void CompleteLevel(int level, std::string_view environment);
    static void FailLevel(int level, std::string_view environment);

    /// An empty `value` is left out.
    static void OnButtonClicked(const std::string& btnName, const std::string& value);

    static void CustomEvent(std::string_view eventName, const TextPairs& value);

    /// `value` is the payload as it stands.
    static void CustomEvent(std::string_view eventName, std::string_view value);

    static void AdEvent(services::AdKind adType, std::string_view location);

    /// A format with "reward" in it, in any letter case, is reported at `rewardLocation`.
    static void TrackAdImpression(const std::string& adFormat, const std::string& revenue,
                                  const std::string& adNetwork, const std::string& adUnitId);
};
