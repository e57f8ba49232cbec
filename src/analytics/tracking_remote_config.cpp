/*
 * Loads the service's remote values and answers with the caller's default while `_isUpdating` is
 * set. `OnValuesUpdated` ends that state and sets `_isInit`, after which `Initialize` returns at
 * once and lookups go to the service.
 */
#include "analytics/tracking_remote_config.h"

#include "services/second_analytics.h"

void TrackingRemoteConfig::Initialize() {
    if (_isInit || _isUpdating) {
        return;
    }
    _isUpdating = true;
    auto& service = services::SecondAnalytics::Instance();
    service.LoadRemoteValues();
    service.onRemoteValuesUpdated.Add({this, &TrackingRemoteConfig::OnValuesUpdated});
}

std::string TrackingRemoteConfig::GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) {
    if (_isUpdating) {
        return std::string(defaultValue);
    }
    Initialize();
    return services::SecondAnalytics::Instance().GetRemoteValue(key, defaultValue);
}

void TrackingRemoteConfig::OnValuesUpdated() {
    _isInit = true;
    _isUpdating = false;
}
