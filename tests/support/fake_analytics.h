#pragma once

#include <map>
#include <string>

#include "services/analytics.h"
#include "services/remote_config.h"
#include "services/second_analytics.h"
#include "support/scripted_call.h"
#include "support/transcript.h"

namespace support {

using TextMap = std::map<std::string, std::string, std::less<>>;

class FakeAnalytics final : public services::Analytics {
public:
    ScriptedCall<services::DependencyStatus> dependencies{services::DependencyStatus::Available};
    // The last value passed to `SetCollectionEnabled`. `LogEvent` doesn't look at it, so events
    // are recorded while it is false too.
    bool collectionEnabled = false;

    /// "name text=a integer:1 number:2.0".
    Transcript events;
    /// "name=value", and "(user id)=value" and "(screen)=name/class" for those two.
    Transcript properties;

    void CheckAndFixDependencies(std::function<void(services::DependencyStatus)> answer) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(std::string_view name, const services::Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) override;
};

class FakeSecondAnalytics final : public services::SecondAnalytics {
public:
    // Carries no value: its answer raises `onRemoteValuesUpdated`.
    ScriptedCall<> remoteValuesLoad;
    // `GetRemoteValue` reads this directly, whether or not `LoadRemoteValues` has been answered.
    TextMap remoteValues;

    /// "start" and "push notifications".
    Transcript setUp;
    /// "Started nothing level_1", "level_start level_id=1;" and "ad Rewarded daily".
    Transcript events;

    // Shares one transcript with `SetUpPushNotifications`, so the order of the two calls can be
    // checked.
    void Start() override { setUp.Add("start"); }
    void SetUpPushNotifications() override { setUp.Add("push notifications"); }
    void LoadRemoteValues() override;
    std::string GetRemoteValue(std::string_view key, std::string_view fallback) const override;
    void ProgressionEvent(services::Progression kind, std::string_view environment,
                          std::string_view stage) override;
    void CustomEvent(std::string_view name, std::string_view payload) override;
    void AdEvent(services::AdKind kind, std::string_view location) override;
};

class FakeRemoteConfig final : public services::RemoteConfig {
public:
    ScriptedCall<services::DependencyStatus> dependencies{services::DependencyStatus::Available};
    ScriptedCall<services::TaskEnd> fetch{services::TaskEnd::Completed};
    ScriptedCall<std::string> token{"installation-token"};
    // Set by the test alone. `Fetch` doesn't update it, so a test of a failed fetch must set this
    // as well as `fetch`.
    services::FetchInfo lastFetch{services::FetchStatus::Success};

    /// What `Activate` puts in force.
    TextMap serverValues;

    void CheckAndFixDependencies(std::function<void(services::DependencyStatus)> answer) override;
    void SetDefaults(Defaults defaults, engine::Action done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(services::TaskEnd)> done) override;
    services::FetchInfo LastFetch() const override { return lastFetch; }
    void Activate(engine::Action done) override;
    std::string GetValue(std::string_view key) const override;
    void GetInstallationToken(bool forceRefresh, std::function<void(std::string)> answer) override;

private:
    // The values in force, which are defaults overlaid with whatever `Activate` copied from
    // `serverValues`.
    TextMap _values;
};

} // namespace support
