/*
 * Sends level progress, clicks and ads to the second analytics service. Each level call sends two
 * things, a progression record and a custom event. Events made of pairs go through one
 * `CustomEvent`, which joins them into a payload, and then through the other, which passes text on
 * unchanged. `rewardLocation` is the state shared with callers, who set it before a rewarded ad
 * reports its impression.
 */
#include "analytics/tracking_manager.h"

#include <utility>

#include <fmt/core.h>

#include "analytics/event_names.h"
#include "analytics/property_names.h"
#include "engine/base/unicode.h"
#include "engine/io/preferences.h"

namespace {

using services::Progression;
using services::SecondAnalytics;

// The environment goes ahead of the level, which is sent as text: level 7 becomes "level_7".
void ReportProgression(Progression kind, int level, std::string_view environment) {
    SecondAnalytics::Instance().ProgressionEvent(kind, environment, fmt::format("level_{0}", level));
}

// Winning and losing share one event and differ in `result`: losing level 12 sends
// "level_id=12;result=lose;".
void ReportLevelEnd(int level, const std::string& result) {
    TrackingManager::CustomEvent(HaldivernEventName::LEVEL_END,
                                 TextPairs{{"level_id", std::to_string(level)}, {"result", result}});
}

} // namespace

void TrackingManager::StartLevel(int level, std::string_view environment) {
    ReportProgression(Progression::Started, level, environment);
    CustomEvent(HaldivernEventName::LEVEL_START, TextPairs{{"level_id", std::to_string(level)}});
}

void TrackingManager::CompleteLevel(int level, std::string_view environment) {
    ReportProgression(Progression::Completed, level, environment);
    ReportLevelEnd(level, "win");
}

void TrackingManager::FailLevel(int level, std::string_view environment) {
    ReportProgression(Progression::Failed, level, environment);
    ReportLevelEnd(level, "lose");
}

void TrackingManager::OnButtonClicked(const std::string& btnName, const std::string& value) {
    TextPairs entries = {{"name", btnName}};
    if (!value.empty()) {
        entries.emplace_back("value", value);
    }
    CustomEvent("Button_clicked", entries);
}

void TrackingManager::CustomEvent(std::string_view eventName, const TextPairs& value) {
    // The joined text is a temporary that lives until this call returns, so the view of it stays
    // valid throughout.
    CustomEvent(eventName, GameUtils::ParseToString(value));
}

void TrackingManager::CustomEvent(std::string_view eventName, std::string_view value) {
    SecondAnalytics::Instance().CustomEvent(eventName, value);
}

void TrackingManager::AdEvent(services::AdKind adType, std::string_view location) {
    SecondAnalytics::Instance().AdEvent(adType, location);
}

void TrackingManager::TrackAdImpression(const std::string& adFormat, const std::string& revenue,
                                        const std::string& adNetwork, const std::string& adUnitId) {
    const bool isReward = engine::ToLower(adFormat).find("reward") != std::string::npos;
    // `std::exchange` empties the place while reading it, so a later rewarded impression cannot
    // report it again. Other formats report "None" and leave it for the rewarded ad still to come.
    const std::string location = isReward ? std::exchange(rewardLocation, {}) : "None";
    // A player with no stored best level is reported at level 1.
    const int level = engine::ObscuredPreferences::Instance().GetInt(BasePropertyNames::BEST_LEVEL, 1);
    CustomEvent("ad_impression", TextPairs{{"Type", adFormat},
                                           {"location", location},
                                           {"revenue", revenue},
                                           {"ad_network", adNetwork},
                                           {"ad_unit", adUnitId},
                                           {"current_level", std::to_string(level)}});
}
