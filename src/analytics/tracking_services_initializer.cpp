/*
 * Starts the second analytics service, then sets up its push notifications, then begins loading
 * its remote values.
 */
#include "analytics/tracking_services_initializer.h"

#include "analytics/tracking_remote_config.h"
#include "services/second_analytics.h"

void TrackingServicesInitializer::Start() {
    auto& service = services::SecondAnalytics::Instance();
    service.Start();
    service.SetUpPushNotifications();
    TrackingRemoteConfig::Instance()->Initialize();
}
