#pragma once

#include "engine/scene/component.h"

/// Starts the second analytics service and has its remote values loaded.
class TrackingServicesInitializer : public engine::Component {
private:
    void Start() override;
};
