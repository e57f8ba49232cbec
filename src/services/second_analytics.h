#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/base/event.h"
#include "engine/base/facility.h"

namespace services {

BOOST_DEFINE_ENUM_CLASS(Progression, Started, Completed, Failed)
BOOST_DEFINE_ENUM_CLASS(AdKind, Interstitial, Rewarded, Banner, OpenApp)

/// The second analytics service: level progression, ad results and events that carry one text.
/// Main thread only, its event included.
class SecondAnalytics : public engine::Facility<SecondAnalytics> {
public:
    /// The values asked for with `LoadRemoteValues` have arrived. Never raised inside that call.
    engine::Event<> onRemoteValuesUpdated;

    virtual ~SecondAnalytics() = default;

    virtual void Start() = 0;
    virtual void SetUpPushNotifications() = 0;

    virtual void LoadRemoteValues() = 0;
    virtual std::string GetRemoteValue(std::string_view key, std::string_view fallback) const = 0;

    virtual void ProgressionEvent(Progression kind, std::string_view environment, std::string_view stage) = 0;
    virtual void CustomEvent(std::string_view name, std::string_view payload) = 0;
    virtual void AdEvent(AdKind kind, std::string_view location) = 0;
};

} // namespace services
