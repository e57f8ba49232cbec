/*
 * Turns analytics calls into lines of text and asynchronous requests into scripted ones. Each
 * logging method formats its arguments into one line and adds it to a transcript, which a test can
 * then compare as plain text. Methods that take an answer callback hand it to a `ScriptedCall`
 * member. The remote config fake also keeps a map of the values in force: `SetDefaults` and
 * `Activate` write it, and `GetValue` reads it.
 */
#include "support/fake_analytics.h"

#include <fmt/core.h>

#include "engine/base/enum_name.h"

namespace support {
namespace {

// Text is marked with "=" and numbers with ":", so the text "1" gives "=1" while the integer 1
// gives ":1".
std::string Spell(const std::string& text) {
    return "=" + text;
}

std::string Spell(std::int64_t integer) {
    return fmt::format(":{}", integer);
}

std::string Spell(double number) {
    // The "#" keeps the decimal point of a whole number: 2.0 gives ":2.0", which can't be mistaken
    // for the integer 2.
    return fmt::format(":{:#}", number);
}

std::string ValueOr(const TextMap& values, std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

} // namespace

void FakeAnalytics::CheckAndFixDependencies(std::function<void(services::DependencyStatus)> answer) {
    dependencies.Ask(std::move(answer));
}

void FakeAnalytics::LogEvent(std::string_view name, const services::Parameters& parameters) {
    std::string line(name);
    for (const services::Parameter& parameter : parameters) {
        line += " " + parameter.name;
        // The type held by the variant picks the `Spell` overload, so an integer 3 named "level"
        // adds " level:3".
        line += std::visit([](const auto& value) { return Spell(value); }, parameter.value);
    }
    events.Add(std::move(line));
}

void FakeAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    properties.Add(fmt::format("{}={}", name, value));
}

void FakeAnalytics::SetUserId(std::string_view userId) {
    // The brackets keep this entry apart from ordinary properties, which go into the same
    // transcript in order of call.
    SetUserProperty("(user id)", userId);
}

void FakeAnalytics::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    SetUserProperty("(screen)", fmt::format("{}/{}", screenName, screenClass));
}

void FakeSecondAnalytics::LoadRemoteValues() {
    // Only raises the event. `remoteValues` is left as the test filled it, and the callback holds
    // `this`, so the fake must outlive a pending answer.
    remoteValuesLoad.Ask([this] { onRemoteValuesUpdated.Raise(); });
}

std::string FakeSecondAnalytics::GetRemoteValue(std::string_view key, std::string_view fallback) const {
    return ValueOr(remoteValues, key, fallback);
}

void FakeSecondAnalytics::ProgressionEvent(services::Progression kind, std::string_view environment,
                                           std::string_view stage) {
    events.Add(fmt::format("{} {} {}", engine::EnumName(kind), environment, stage));
}

void FakeSecondAnalytics::CustomEvent(std::string_view name, std::string_view payload) {
    events.Add(fmt::format("{} {}", name, payload));
}

void FakeSecondAnalytics::AdEvent(services::AdKind kind, std::string_view location) {
    events.Add(fmt::format("ad {} {}", engine::EnumName(kind), location));
}

void FakeRemoteConfig::CheckAndFixDependencies(std::function<void(services::DependencyStatus)> answer) {
    dependencies.Ask(std::move(answer));
}

void FakeRemoteConfig::SetDefaults(Defaults defaults, engine::Action done) {
    for (const auto& [key, value] : defaults) {
        // `emplace` leaves a key that is already there alone, so defaults set after `Activate`
        // don't override the activated values.
        _values.emplace(key, std::to_string(value));
    }
    engine::MainThread::Instance().Post(std::move(done));
}

void FakeRemoteConfig::Fetch(std::chrono::seconds /*cacheAge*/, std::function<void(services::TaskEnd)> done) {
    // Moves no values: `serverValues` is read at `Activate`, so a test may still change it between
    // the two calls.
    fetch.Ask(std::move(done));
}

void FakeRemoteConfig::Activate(engine::Action done) {
    // Overwrites defaults of the same key. A key that `serverValues` lacks keeps the value it had.
    for (const auto& [key, value] : serverValues) {
        _values[key] = value;
    }
    engine::MainThread::Instance().Post(std::move(done));
}

std::string FakeRemoteConfig::GetValue(std::string_view key) const {
    return ValueOr(_values, key, "");
}

void FakeRemoteConfig::GetInstallationToken(bool /*forceRefresh*/, std::function<void(std::string)> answer) {
    token.Ask(std::move(answer));
}

} // namespace support
