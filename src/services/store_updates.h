#pragma once

#include <memory>

#include "engine/base/facility.h"
#include "services/service_error.h"

namespace services {

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };

struct UpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
};

enum class UpdateKind {
    /// Downloads while the game goes on.
    Flexible,
    /// The store takes over the screen and restarts the game.
    Immediate,
};

struct UpdateOptions {
    UpdateKind kind = UpdateKind::Immediate;
    bool allowAssetPackDeletion = false;
};

/// A request to the store. It changes between frames only: look at `done` once a frame.
struct StoreOperation {
    bool done = false;
    MaybeError error;

    bool Succeeded() const { return done && !error; }
};

struct UpdateInfoOperation : StoreOperation {
    UpdateInfo info; ///< Holds once the operation has succeeded.
};

/// The store's updates from inside the game. Main thread only.
class StoreUpdates : public engine::Facility<StoreUpdates> {
public:
    virtual ~StoreUpdates() = default;

    virtual std::shared_ptr<const UpdateInfoOperation> RequestUpdateInfo() = 0;

    /// Done when the player has left the store's update flow, or it has failed.
    virtual std::shared_ptr<const StoreOperation> StartUpdate(const UpdateInfo& info,
                                                              const UpdateOptions& options) = 0;
};

} // namespace services
