#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads that help one owning thread through a burst of work, and in between wait without cost.
/// They start when they are first needed, for starting one takes longer than much of what it is given.
class WorkerThreads {
public:
    /// `most` threads at most, the owning one included, and never more than the processor has.
    explicit WorkerThreads(std::size_t most);
    ~WorkerThreads();

    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    /// Calls `work(i)` for each `i` below `count`, in no order, on the workers and the calling thread, and
    /// returns when every call has. `work` must not throw. Called by the owning thread alone, as are all
    /// its functions.
    template <class Work>
    void ForEach(std::size_t count, Work&& work) {
        if (count <= 1) {
            for (std::size_t i = 0; i < count; ++i) {
                work(i);
            }
            return;
        }
        Open(count, &work, CallOf<Work>, count - 1);
        Finish();
    }

    /// Has the workers alone call `work(i)` for each `i` below `count`, and returns at once, so that the
    /// owner can do something else meanwhile. `Finish` must follow before `work` ends or another round
    /// begins.
    template <class Work>
    void Begin(std::size_t count, Work& work) {
        Open(count, &work, CallOf<Work>, count);
    }

    /// Takes part in what is left of the round, and returns when every call has.
    void Finish();

private:
    using Call = void (*)(void* context, std::size_t i);

    template <class Work>
    static void CallOf(void* context, std::size_t i) {
        (*static_cast<std::remove_reference_t<Work>*>(context))(i);
    }

    /// Opens a round with seats for as many as `helpers` workers.
    void Open(std::size_t count, void* context, Call call, std::size_t helpers);
    void Start();
    void Serve();
    void Share();

    std::size_t _most;
    std::vector<std::jthread> _threads;

    std::mutex _mutex;
    std::condition_variable _wake;     ///< For the workers: seats are open, or they are to stop.
    std::condition_variable _finished; ///< For the owner: the last worker left the round.
    /// Workers that may still join the round. The owner closes it when its own share is done, so that it
    /// never waits for a thread that wakes too late to help.
    std::size_t _seats = 0;
    std::size_t _working = 0; ///< Workers in the round.
    bool _isStopping = false;

    /// The round's work, set under the lock before its seats open.
    void* _context = nullptr;
    Call _call = nullptr;
    std::size_t _count = 0;
    std::atomic<std::size_t> _next = 0;
};

} // namespace engine
