#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "services/remote_config.h"

namespace RemoteConfigKeys {

inline constexpr std::string_view TEST_ID = "test_id";
inline constexpr std::string_view TIME_INTER_COOLDOWN = "time_inter_cooldown";
inline constexpr std::string_view TIME_REWARD_COOLDOWN = "time_reward_cooldown";
inline constexpr std::string_view TIME_APP_OPEN_ADS_COOLDOWN = "time_app_open_ads_cooldown";

} // namespace RemoteConfigKeys

/// Fetches and activates the remote configuration once a run, and answers its values. Main thread only.
class RemoteConfigHandler : public Singleton<RemoteConfigHandler> {
public:
    /// What the service last said of its dependencies.
    static inline services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;

    /// Starts the steps below and returns at once. A step that fails is logged and ends them.
    static void CheckApp();

    /// The activated value, else the default once that is registered, else the empty text.
    static std::string GetData(std::string_view key);

    /// @name The steps, in order. Each starts the next when the service has answered.
    /// @{
    static void InitializeRemoteConfig();
    static void FetchDataAsync();
    static void FetchComplete(services::TaskEnd fetchTask);
    static void DisplayData();
    /// @}
};
