#pragma once

#include <utility>

#include "engine/base/delegate.h"
#include "engine/base/latch.h"

/// A reward that a panel offers for an ad. The panel's other buttons still work until the ad covers the
/// screen, so by the time the ad completes the player may have settled the matter another way.
class AdOffer {
public:
    /// A completion for the ad that runs `grant` only while the offer is still open, and so closes it.
    engine::Action WhileOpen(engine::Action grant) {
        _open = _latch.Acquire();
        return [this, open = std::weak_ptr<const void>(_open), grant = std::move(grant)] {
            if (!open.expired()) {
                Close();
                grant();
            }
        };
    }

    /// Voids every completion made so far.
    void Close() { _open.reset(); }

private:
    engine::Latch _latch;
    engine::Hold _open;
};
