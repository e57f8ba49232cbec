/*
 * Creates the event layer, starts the service's dependency check and, once that reports Available,
 * marks tracking ready and sends the events cached meanwhile. Init has to run before EventTracking
 * is used.
 */
#include "analytics/base_tracking.h"

#include <stdexcept>

#include "data/game_manager.h"
#include "engine/base/enum_name.h"
#include "engine/base/log.h"
#include "engine/scene/main_thread.h"

EventTrackingBase& BaseTracking::EventTracking() {
    const auto& layer = Instance()->_eventTracking;
    if (!layer) {
        throw std::logic_error("The event layer is used before BaseTracking::Init");
    }
    return *layer;
}

void BaseTracking::Init() {
    // Must exist before the check starts, because OnDependenciesChecked dereferences it.
    _eventTracking = std::make_unique<HaldivernEventTracking>(*this);
    services::Analytics::Instance().CheckAndFixDependencies(
        engine::OnMainThread(this, &BaseTracking::OnDependenciesChecked));
}

bool BaseTracking::IsValidTracking() {
    return !GameManager::Instance()->IsEditor();
}

void BaseTracking::OnDependenciesChecked(services::DependencyStatus status) {
    if (status != services::DependencyStatus::Available) {
        engine::LogError("Could not resolve all dependencies of the analytics service: {}",
                         engine::EnumName(status));
        // _isReady stays false here, so the cache is not pushed and later events keep joining it.
        return;
    }
    _isReady = true;
    _eventTracking->PushEventCachedToServer();
}
