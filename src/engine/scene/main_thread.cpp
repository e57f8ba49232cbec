/*
 * Collects actions under a lock and runs them in batches.
 */
#include "engine/scene/main_thread.h"

#include "engine/base/log.h"

namespace engine {

void MainThread::Post(Action work) {
    const std::scoped_lock lock(_mutex);
    _posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<Action> batch;
    {
        const std::scoped_lock lock(_mutex);
        // Swapping lets the actions run without the lock, so one may call `Post`; its work waits
        // for the next batch.
        batch.swap(_posted);
    }
    for (const Action& work : batch) {
        RunGuarded(work);
    }
}

} // namespace engine
