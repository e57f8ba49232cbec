/*
 * Sends a click to one analytics service under a single joined name, such as "shop_gold", and on
 * request to another in two parts.
 */
#include "core/track_event.h"

#include "analytics/base_tracking.h"
#include "analytics/tracking_manager.h"

void Extension::TrackEvent(const std::string& buttonName, const std::string& value, bool withSecondTracking) {
    BaseTracking::EventTracking().ButtonClick(value.empty() ? buttonName : buttonName + "_" + value);
    if (withSecondTracking) {
        TrackingManager::OnButtonClicked(buttonName, value);
    }
}
