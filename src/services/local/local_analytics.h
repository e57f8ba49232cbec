/*
 * Stands in for two analytics services by keeping a journal of their calls. Each class gives its
 * `ServiceJournal` a name of its own, which tells their lines apart when both share one `Journal`.
 * Only the first has a thread, because its dependency check must answer on a worker; the second
 * replies on the main thread.
 */
#pragma once

#include <memory>

#include "services/analytics.h"
#include "services/local/service_journal.h"
#include "services/local/service_thread.h"
#include "services/second_analytics.h"

namespace services {

/// Keeps what it is told in the journal, as the service "analytics".
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(std::shared_ptr<Journal> journal) : _journal(std::move(journal), "analytics") {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) override;

private:
    ServiceJournal _journal;
    // Used only for the answer of `CheckAndFixDependencies`. It is declared after the journal, and
    // so is destroyed before it.
    ServiceThread _thread;
};

/// Keeps what it is told in the journal, as the service "second_analytics". It has no remote values.
class LocalSecondAnalytics final : public SecondAnalytics {
public:
    explicit LocalSecondAnalytics(std::shared_ptr<Journal> journal)
        : _journal(std::move(journal), "second_analytics") {}

    void Start() override;
    void SetUpPushNotifications() override;
    void LoadRemoteValues() override;
    // Gives back `fallback` whatever the key, even after `onRemoteValuesUpdated` has been raised.
    std::string GetRemoteValue(std::string_view key, std::string_view fallback) const override;
    void ProgressionEvent(Progression kind, std::string_view environment, std::string_view stage) override;
    void CustomEvent(std::string_view name, std::string_view payload) override;
    void AdEvent(AdKind kind, std::string_view location) override;

private:
    ServiceJournal _journal;
};

} // namespace services
