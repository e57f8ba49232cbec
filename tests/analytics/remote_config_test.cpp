/*
 * Follows `RemoteConfigHandler::CheckApp` through its chain of checking dependencies, setting
 * defaults, fetching and activating, with the service faked. Tests stop or fail the chain at one
 * step and read the cooldown to see which values are in force: empty before the defaults, 30 from
 * the defaults, 45 from the server.
 */
#include <gmock/gmock.h>

#include "analytics/remote_config_handler.h"
#include "support/service_bench.h"

namespace {

using namespace std::chrono_literals;
using services::FetchFailureReason;
using services::FetchStatus;
using services::TaskEnd;
using testing::ElementsAre;
using testing::HasSubstr;

struct RemoteConfig : testing::Test, support::ServiceBench {
    // Server values differ from the defaults, so a reading shows where it came from.
    RemoteConfig() { service.serverValues = {{"time_reward_cooldown", "45"}, {"test_id", "B"}}; }

    // Clears the log so that it can be matched for a single run, and allows ten frames for the
    // steps to follow one another.
    void Check() {
        log.Clear();
        RemoteConfigHandler::CheckApp();
        RunFrames(10);
    }

    static std::string Cooldown() { return RemoteConfigHandler::GetData("time_reward_cooldown"); }

    support::FakeRemoteConfig& service = fakes.remoteConfig;
};

TEST_F(RemoteConfig, DefaultsServeUntilAFetchIsActivatedAndTheTokenIsNotLogged) {
    service.fetch.Hold();
    Check();
    EXPECT_EQ(Cooldown(), "30");
    EXPECT_EQ(RemoteConfigHandler::GetData("test_id"), "");

    service.fetch.Answer(TaskEnd::Completed);
    RunFrames();
    EXPECT_EQ(Cooldown(), "45");
    EXPECT_EQ(service.token.Count(), 1);
    // The token was requested once, yet this complete list of log lines has no entry for it.
    EXPECT_THAT(log.Lines(), ElementsAre("Fetch completed successfully!", "Current Data:", "B", "10", "45"));
}

TEST_F(RemoteConfig, MissingDependenciesEndItBeforeTheDefaults) {
    service.dependencies.WillAnswer(services::DependencyStatus::UnavailableDisabled);
    Check();
    // Empty instead of 30, so the chain stopped before the defaults were set.
    EXPECT_EQ(Cooldown(), "");
    EXPECT_EQ(service.fetch.Count(), 0);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("UnavailableDisabled")));
}

TEST_F(RemoteConfig, AFetchThatFailsIsLoggedAndKeepsTheDefaults) {
    struct Case {
        TaskEnd end;
        services::FetchInfo info;
        std::vector<std::string> lines;
    };
    // The end of the task alone does not decide: in the last case it completes while the fetch is
    // still pending, and nothing is activated. The throttled time is the fake clock's UTC time
    // plus one hour.
    const std::vector<Case> cases = {
        {TaskEnd::Faulted,
         {FetchStatus::Failure, FetchFailureReason::Throttled, clock.UtcNow() + 1h},
         {"Fetch encountered an error.", "Fetch throttled until 2024-03-05 13:00:00"}},
        {TaskEnd::Faulted,
         {FetchStatus::Failure, FetchFailureReason::Error},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {TaskEnd::Canceled, {FetchStatus::Failure}, {"Fetch canceled."}},
        {TaskEnd::Completed,
         {FetchStatus::Pending},
         {"Fetch completed successfully!", "Latest Fetch call still pending."}},
    };
    for (const Case& each : cases) {
        service.fetch.WillAnswer(each.end);
        service.lastFetch = each.info;
        Check();
        EXPECT_EQ(log.Lines(), each.lines);
        EXPECT_EQ(Cooldown(), "30");
    }
}

} // namespace
