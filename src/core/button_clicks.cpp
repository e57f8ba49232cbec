/*
 * Wires a button so that one handler plays the click sound, runs the callback and reports to
 * analytics, in that order.
 */
#include "core/button_clicks.h"

#include <utility>

#include "analytics/base_tracking.h"
#include "analytics/tracking_manager.h"
#include "ui/sound/service_controller.h"

namespace Extension {

void AddListener(engine::Button& button, engine::Delegate<> callback, std::string buttonName,
                 std::string value, bool withSecondTracking) {
    // The handler outlives this call, so it owns its callback and strings.
    button.onClick.Add([callback = std::move(callback), buttonName = std::move(buttonName),
                        value = std::move(value), withSecondTracking] {
        ServiceController::Instance()->PlaySound(SoundName::Click);
        if (callback.IsCallable()) {
            callback();
        }
        if (!buttonName.empty()) {
            TrackEvent(buttonName, value, withSecondTracking);
        }
    });
}

void TrackEvent(const std::string& buttonName, const std::string& value, bool withSecondTracking) {
    // The name "Claim" with the value "3" is reported as "Claim_3", and without a value as
    // "Claim".
    BaseTracking::EventTracking().ButtonClick(value.empty() ? buttonName : buttonName + "_" + value);
    if (withSecondTracking) {
        TrackingManager::OnButtonClicked(buttonName, value);
    }
}

} // namespace Extension
