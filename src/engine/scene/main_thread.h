#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/facility.h"

namespace engine {

/// The way from any thread to the one that runs the frames.
class MainThread : public Facility<MainThread> {
public:
    /// Runs `work` early in the next frame, in the order of posting. Safe on any thread.
    void Post(Action work);

    /// For the engine: runs what has been posted so far.
    void RunPosted();

private:
    std::mutex _mutex;
    std::vector<Action> _posted;
};

/// A callback that any thread may call. It posts `method` of `owner` with copies of its arguments, and the
/// method runs unless the owner has been destroyed by then. Make it on the main thread.
template <class T, class... Args>
std::function<void(Args...)> OnMainThread(T* owner, void (T::*method)(Args...)) {
    return [target = Ref<T>(owner), method](Args... args) {
        MainThread::Instance().Post([target, method, ... copies = std::move(args)] {
            if (target) {
                (target.Get()->*method)(copies...);
            }
        });
    };
}

} // namespace engine
