/*
 * Answers remote-config requests from the defaults that the game hands over, with no server behind
 * them. Replies go through the main thread's queue, except the installation token, which is
 * delivered on `_thread`.
 */
#include "services/local/local_remote_config.h"

#include "engine/io/device.h"
#include "engine/scene/main_thread.h"

namespace services {

using engine::MainThread;

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    MainThread::Instance().Post(std::bind_front(std::move(answer), DependencyStatus::Available));
}

void LocalRemoteConfig::SetDefaults(Defaults defaults, engine::Action done) {
    Parameters listed;
    for (const auto& [key, value] : defaults) {
        listed.emplace_back(key, value);
    }
    _journal.Call("set_defaults", listed);
    // Replaces the whole earlier set. If a key is listed twice, the map keeps the first value,
    // though the journal is handed both.
    _defaults = {defaults.begin(), defaults.end()};
    MainThread::Instance().Post(std::move(done));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheAge, std::function<void(TaskEnd)> done) {
    _journal.Call("fetch", {{"cache_age", cacheAge.count()}});
    MainThread::Instance().Post([this, done = std::move(done)] {
        // Set ahead of `done`, so a callback that reads `LastFetch` finds Success and no longer
        // Pending.
        _lastFetch.status = FetchStatus::Success;
        done(TaskEnd::Completed);
    });
}

void LocalRemoteConfig::Activate(engine::Action done) {
    _journal.Call("activate");
    MainThread::Instance().Post(std::move(done));
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    const auto found = _defaults.find(key);
    // Numbers leave as decimal text, so a default of 5 is returned as "5".
    return found != _defaults.end() ? std::to_string(found->second) : "";
}

void LocalRemoteConfig::GetInstallationToken(bool /*forceRefresh*/, std::function<void(std::string)> answer) {
    _journal.Call("get_installation_token");
    _thread.Post([answer = std::move(answer)] { answer(engine::Device::Instance().UniqueIdentifier()); });
}

} // namespace services
