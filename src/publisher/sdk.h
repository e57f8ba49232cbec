#pragma once

#include "engine/base/facility.h"
#include "publisher/core/sdk_context.h"
#include "publisher/settings.h"

namespace publisher {

/// The publisher SDK as the application owns it. All of the SDK's state lives and dies with this object,
/// which must be made after the engine and destroyed before it. Main thread only.
///
/// With no address set, the SDK starts no thread.
class Sdk {
public:
    /// Registers the SDK's parts, reads its data file and identifies the device.
    explicit Sdk(Settings settings);
    ~Sdk();

    /// Creates the host object and begins the start-up.
    void BeforeFirstScene();
    /// Starts the background work, without which the start-up cannot finish.
    void AfterFirstScene();
    /// Gives logs that are on their way the engine's grace period, cancels what is still running, joins every
    /// thread and saves all that is unsent. The destructor does this if nobody has.
    void Shutdown();

private:
    engine::Installed<SdkContext> _context;
    bool _running = false;
};

} // namespace publisher
