#pragma once

#include <memory>

#include "engine/base/delegate.h"

namespace services {

/// The thread on which a local service answers, as the real kind answers on one of its own. Declare it after
/// everything that its work uses.
class ServiceThread {
public:
    ServiceThread();

    /// Finishes the work in hand and drops what is waiting.
    ~ServiceThread();

    /// Runs `work` after what was posted before, logging its failure. Safe on any thread.
    void Post(engine::Action work);

private:
    struct Pool;

    std::unique_ptr<Pool> _pool;
};

} // namespace services
