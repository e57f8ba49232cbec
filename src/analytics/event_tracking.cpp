/*
 * Turns game actions into named events and user properties for the analytics service. The event
 * builders meet in LogEvent, which sends at once when CanSend allows it and otherwise puts the
 * event in a bounded cache. BaseTracking empties that cache through PushEventCachedToServer after
 * its dependency check succeeds. Properties take another path through SetUserProperty, which drops
 * them while sending is not allowed and otherwise defers them.
 */
#include "analytics/event_tracking.h"

#include <utility>

#include <fmt/core.h>

#include "analytics/base_tracking.h"
#include "analytics/event_names.h"
#include "analytics/param_names.h"
#include "analytics/property_names.h"
#include "core/delayed_calls.h"
#include "engine/base/enum_name.h"
#include "engine/base/unicode.h"

namespace {

using Event = HaldivernEventName;
using Param = HaldivernParamNames;

// Takes the list by value and appends to that copy, so the fixed parameters come first. Names are
// not compared: a custom pair called "ad_type" would be added as a second entry beside the
// built-in one.
services::Parameters WithTexts(services::Parameters parameters, const TextPairs& texts) {
    for (const auto& [name, value] : texts) {
        parameters.emplace_back(name, value);
    }
    return parameters;
}

} // namespace

void EventTrackingData::LogEvent() const {
    services::Analytics::Instance().LogEvent(eventName, args);
}

// During the first Init this runs before the tracking object has stored its layer, so a call to
// BaseTracking::EventTracking from here would throw. Only the reference is kept.
EventTrackingBase::EventTrackingBase(const BaseTracking& tracking)
    : _tracking(tracking), _currentLevelTime(engine::Clock::Instance().LocalNow()) {
    services::Analytics::Instance().SetCollectionEnabled(true);
}

void EventTrackingBase::PushEventCachedToServer() {
    // The exchange leaves the member empty before the first send and keeps the old events alive
    // for the loop, so no event is pushed twice.
    for (const EventTrackingData& event : std::exchange(_listEventCache, {})) {
        event.LogEvent();
    }
}

void EventTrackingBase::CustomEvent(std::string_view eventName, const TextPairs& param) {
    LogEvent(eventName, WithTexts({}, param));
}

void EventTrackingBase::EventAdsCheck(std::string_view paramName, const std::string& location,
                                      const std::string& buttonName) {
    // Both parameters are sent even when the caller leaves them out; they then carry empty texts.
    LogEvent(paramName, {{Param::LOCATION, location}, {Param::BUTTON_NAME, buttonName}});
}

void EventTrackingBase::ButtonClick(std::string_view buttonName) {
    LogEvent(fmt::format("{}{}", Event::BUTTON_CLICK, buttonName));
}

void EventTrackingBase::EventAdsImpression(std::string_view /*category*/, const std::string& adsType,
                                           const std::string& source, bool /*isRequestSuccess*/,
                                           const TextPairs& custom) {
    LogEvent(Event::ADS_IMPRESSION,
             WithTexts({{Param::AD_TYPE, adsType}, {Param::AD_LOCATION, source}}, custom));
}

void EventTrackingBase::AdsComplete10() {
    LogEvent(Event::ADS_COMPLETE_10);
}

void EventTrackingBase::AdsComplete20() {
    LogEvent(Event::ADS_COMPLETE_20);
}

void EventTrackingBase::UpdateResource(const std::string& itemCategory, const std::string& itemName,
                                       const std::string& source, int value, TypeActionResources type) {
    LogEvent(Event::UPDATE_RESOURCE, {{Param::ITEM_CATEGORY, itemCategory},
                                      {Param::ITEM_NAME, itemName},
                                      {Param::SOURCE, source},
                                      {Param::VALUE, value},
                                      {Param::TYPE, engine::EnumName(type)}});
}

void EventTrackingBase::SetProperty_CreatedTimestamp(std::int64_t createdTimestamp) {
    SetUserProperty(BasePropertyNames::CREATED_TIMESTAMP, std::to_string(createdTimestamp));
}

void EventTrackingBase::SetProperty_RewardAdsWatchCount(int count) {
    SetCustomProperty(BasePropertyNames::RV_WATCHED, count);
}

void EventTrackingBase::SetProperty_InterstitialAdsCount(int count) {
    SetCustomProperty(BasePropertyNames::INTER_WATCHED, count);
}

void EventTrackingBase::SetCustomProperty(std::string_view propertyName, int value) {
    SetUserProperty(propertyName, TwoDigitText(value));
}

void EventTrackingBase::LogEvent(std::string_view eventName, services::Parameters args) {
    EventTrackingData event{std::string(eventName), std::move(args)};
    if (CanSend()) {
        event.LogEvent();
        return;
    }
    // Checked before the insert, so the size never passes the limit: with 1000 events waiting, the
    // next one pushes out the first and the count stays 1000.
    if (_listEventCache.size() == kCacheCapacity) {
        _listEventCache.pop_front();
    }
    _listEventCache.push_back(std::move(event));
}

void EventTrackingBase::SetUserProperty(std::string_view name, std::string_view property) {
    if (!CanSend()) {
        return;
    }
    // The readiness test above is made now, not when the delayed call runs. The lambda owns
    // lower-case copies, because the views passed in may point at text that is gone by then, such
    // as the temporary string from SetProperty_CreatedTimestamp.
    Extensions::StartDelayMethod(_tracking, engine::Seconds::zero(),
                                 [key = engine::ToLower(name), value = engine::ToLower(property)] {
                                     services::Analytics::Instance().SetUserProperty(key, value);
                                 });
}

bool EventTrackingBase::CanSend() const {
    return BaseTracking::IsValidTracking() && _tracking.IsReady();
}
