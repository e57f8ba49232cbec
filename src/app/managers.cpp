/*
 * Registers a build function for each manager, and creates no manager itself. The components come
 * into being when a build function is later run on an object.
 */
#include "app/managers.h"

#include <functional>
#include <string>
#include <utility>

#include "ads/ads_manager.h"
#include "ads/advertisement_service.h"
#include "analytics/base_tracking.h"
#include "analytics/tracking_services_initializer.h"
#include "data/game_manager.h"
#include "data/resources_util.h"
#include "engine/io/resources.h"

namespace app {
namespace {

using engine::GameObject;

void Register(const std::string& name, std::function<void(GameObject&)> build) {
    engine::Resources::Instance().RegisterTemplate("Managers/" + name, {name, std::move(build)});
}

// The fold adds the components from left to right, so in "BaseTracking" HaldivernTracking is there
// before TrackingServicesInitializer.
template <class... Components>
void Carry(GameObject& object) {
    (object.AddComponent<Components>(), ...);
}

} // namespace

void RegisterManagers(const Settings& settings) {
    Register("GameManager", Carry<GameManager>);
    Register("ResourcesUtil", Carry<ResourcesUtil>);
    Register("BaseTracking", Carry<HaldivernTracking, TrackingServicesInitializer>);
    Register("AdsManager", Carry<AdsManager>);
    // Captures the settings by value, because the stored function can outlive the caller's
    // reference. The keys are set after AddComponent returns, so the component's constructor
    // cannot read them.
    Register("AdvertisementManager", [settings](GameObject& object) {
        auto& service = object.AddComponent<AdvertisementService>();
        service.iosMediationAppKey = settings.iosMediationAppKey;
        service.androidMediationAppKey = settings.androidMediationAppKey;
        service.appOpenAdUnitId = settings.appOpenAdUnitId;
    });
}

} // namespace app
