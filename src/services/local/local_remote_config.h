/*
 * Declares a remote config that lives on its defaults: `SetDefaults` fills the map that `GetValue`
 * reads, while `Fetch` changes nothing but the status that `LastFetch` returns.
 */
#pragma once

#include <map>
#include <memory>

#include "services/local/service_journal.h"
#include "services/local/service_thread.h"
#include "services/remote_config.h"

namespace services {

/// A configuration whose server has nothing to add: every fetch succeeds, and the defaults stand.
class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(std::shared_ptr<Journal> journal)
        : _journal(std::move(journal), "remote_config") {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void SetDefaults(Defaults defaults, engine::Action done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(TaskEnd)> done) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate(engine::Action done) override;
    std::string GetValue(std::string_view key) const override;
    void GetInstallationToken(bool forceRefresh, std::function<void(std::string)> answer) override;

private:
    ServiceJournal _journal;
    // The transparent `std::less<>` lets `GetValue` search by `string_view` without building a
    // `std::string` first.
    std::map<std::string, std::int64_t, std::less<>> _defaults;
    FetchInfo _lastFetch;
    // Being last, it is destroyed first, which joins its thread while the members above still
    // exist.
    ServiceThread _thread;
};

} // namespace services
