#pragma once

#include <future>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/base/delegate.h"
#include "publisher/core/t_singleton.h"

namespace publisher {

/// The SDK's threads. None exists until work is handed over. Work must not throw. Main thread only, but for
/// `StopToken`.
class Workers final : public TSingleton<Workers> {
public:
    Workers();
    ~Workers();

    void RunInPool(engine::Action work);
    /// For work that must not wait for a free pool thread.
    void RunInNewThread(engine::Action work);

    /// Whatever may block passes this on, so that `Stop` can end it.
    std::stop_token StopToken() const { return _stop.get_token(); }

    /// Cancels every request and joins every thread. Later work runs on the caller's thread.
    void Stop();

private:
    struct Pool;

    std::stop_source _stop;
    std::unique_ptr<Pool> _pool;
    std::vector<std::future<void>> _threads;
};

} // namespace publisher
