/*
 * Writes what two analytics services are told to the journal. What the game reports goes through
 * `Event`, while set-up and state go through `Call` or `Switch`. Two methods also owe a reply, and
 * post it: the dependency check to the service's thread, the remote values to the main thread.
 */
#include "services/local/local_analytics.h"

#include "engine/base/enum_name.h"
#include "engine/scene/main_thread.h"

namespace services {

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    // The status is bound in advance, because the thread runs tasks that take no arguments.
    _thread.Post(std::bind_front(std::move(answer), DependencyStatus::Available));
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    _journal.Switch("set_collection_enabled", enabled);
}

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    _journal.Event(name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // The property's name becomes the parameter's name: "level" and "3" give a parameter `level`
    // with the text "3". The value is copied into a string because `Parameter::Value` has no
    // alternative for a view.
    _journal.Call("set_user_property", {{name, std::string(value)}});
}

void LocalAnalytics::SetUserId(std::string_view userId) {
    _journal.Call("set_user_id", {{"value", std::string(userId)}});
}

void LocalAnalytics::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    _journal.Call("set_current_screen",
                  {{"name", std::string(screenName)}, {"class", std::string(screenClass)}});
}

void LocalSecondAnalytics::Start() {
    _journal.Call("start");
}

void LocalSecondAnalytics::SetUpPushNotifications() {
    _journal.Call("set_up_push_notifications");
}

void LocalSecondAnalytics::LoadRemoteValues() {
    _journal.Call("load_remote_values");
    // Raised although nothing was fetched, so that a caller waiting for the update can go on. As
    // it is posted, a listener added right after this call still hears it.
    engine::MainThread::Instance().Post([this] { onRemoteValuesUpdated.Raise(); });
}

std::string LocalSecondAnalytics::GetRemoteValue(std::string_view /*key*/, std::string_view fallback) const {
    return std::string(fallback);
}

void LocalSecondAnalytics::ProgressionEvent(Progression kind, std::string_view environment,
                                            std::string_view stage) {
    _journal.Event("progression", {{"kind", engine::EnumName(kind)},
                                   {"environment", std::string(environment)},
                                   {"stage", std::string(stage)}});
}

void LocalSecondAnalytics::CustomEvent(std::string_view name, std::string_view payload) {
    // The payload stays plain text: JSON inside it is written as one quoted string, not as nested
    // values.
    _journal.Event(name, {{"payload", std::string(payload)}});
}

void LocalSecondAnalytics::AdEvent(AdKind kind, std::string_view location) {
    _journal.Event("ad", {{"kind", engine::EnumName(kind)}, {"location", std::string(location)}});
}

} // namespace services
