/*
 * Brings the remote configuration up in a fixed chain: dependency check, defaults, fetch,
 * activation, then a log of the values. Each step starts the next from its callback, so CheckApp
 * may return before the values have arrived. GetData reads a value from the service by key and
 * keeps no copy here.
 */
#include "analytics/remote_config_handler.h"

#include <chrono>

#include "engine/base/calendar.h"
#include "engine/base/enum_name.h"
#include "engine/base/log.h"

namespace {

using services::RemoteConfig;

std::string_view Describe(services::TaskEnd end) {
    if (end == services::TaskEnd::Canceled) {
        return "Fetch canceled.";
    }
    // Anything that is neither canceled nor faulted counts as completed.
    return end == services::TaskEnd::Faulted ? "Fetch encountered an error."
                                             : "Fetch completed successfully!";
}

void LogFailure(const services::FetchInfo& fetch) {
    if (fetch.failureReason == services::FetchFailureReason::Throttled) {
        // The service's time is turned into local calendar fields before printing, and {:02} pads
        // them, so month 3 prints as 03. A failure reason other than the two tested here leaves no
        // line in the log.
        const engine::CivilTime end =
            engine::ToCivil(engine::Clock::Instance().ToLocal(fetch.throttledUntil));
        engine::LogInfo("Fetch throttled until {}-{:02}-{:02} {:02}:{:02}:{:02}", end.year, end.month,
                        end.day, end.hour, end.minute, end.second);
    } else if (fetch.failureReason == services::FetchFailureReason::Error) {
        engine::LogInfo("Fetch failed for unknown reason");
    }
}

} // namespace

void RemoteConfigHandler::CheckApp() {
    RemoteConfig::Instance().CheckAndFixDependencies([](services::DependencyStatus status) {
        // Stored before the test, so a failed check can be read from it as well.
        dependencyStatus = status;
        if (status == services::DependencyStatus::Available) {
            InitializeRemoteConfig();
        } else {
            engine::LogError("Could not resolve all dependencies of the analytics service family: {}",
                             engine::EnumName(status));
        }
    });
}

std::string RemoteConfigHandler::GetData(std::string_view key) {
    return RemoteConfig::Instance().GetValue(key);
}

void RemoteConfigHandler::InitializeRemoteConfig() {
    // The fetch is passed as the continuation of SetDefaults instead of being called after it,
    // which keeps the defaults first. They are 10, 30 and 10 for the three cooldown keys.
    RemoteConfig::Instance().SetDefaults({{std::string(RemoteConfigKeys::TIME_INTER_COOLDOWN), 10},
                                          {std::string(RemoteConfigKeys::TIME_REWARD_COOLDOWN), 30},
                                          {std::string(RemoteConfigKeys::TIME_APP_OPEN_ADS_COOLDOWN), 10}},
                                         FetchDataAsync);
    // The game has no use for the token, and it must stay out of the log.
    RemoteConfig::Instance().GetInstallationToken(/*forceRefresh=*/false, [](const std::string&) {});
}

void RemoteConfigHandler::FetchDataAsync() {
    RemoteConfig::Instance().Fetch(std::chrono::seconds::zero(), FetchComplete);
}

void RemoteConfigHandler::FetchComplete(services::TaskEnd fetchTask) {
    engine::LogInfo("{}", Describe(fetchTask));
    // The task's end is only logged. What happens next depends on the status of the last fetch, so
    // a throttled fetch is explained and not activated.
    const services::FetchInfo fetch = RemoteConfig::Instance().LastFetch();
    switch (fetch.status) {
    case services::FetchStatus::Success:
        // DisplayData is handed over as a callback, so that it logs the values after activation
        // and not those in force before it.
        RemoteConfig::Instance().Activate(DisplayData);
        break;
    case services::FetchStatus::Failure:
        LogFailure(fetch);
        break;
    case services::FetchStatus::Pending:
        engine::LogInfo("Latest Fetch call still pending.");
        break;
    }
}

void RemoteConfigHandler::DisplayData() {
    engine::LogInfo("Current Data:");
    for (const std::string_view key : {RemoteConfigKeys::TEST_ID, RemoteConfigKeys::TIME_INTER_COOLDOWN,
                                       RemoteConfigKeys::TIME_REWARD_COOLDOWN}) {
        engine::LogInfo("{}", GetData(key));
    }
}
