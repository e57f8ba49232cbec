/*
 * Shares the indices of one round of work between the owning thread and helper threads. `Open`
 * publishes the round and its seats under the mutex, woken workers take a seat and draw indices in
 * `Share`, and `Finish` draws what is left, closes the seats and waits for the workers still
 * inside. Each `Open` needs its `Finish` before the next.
 */
#include "engine/base/worker_threads.h"

#include <algorithm>
#include <system_error>

namespace engine {

// `hardware_concurrency` may answer 0 when the number is unknown, hence the floor of 1.
WorkerThreads::WorkerThreads(std::size_t most)
    : _most(std::min<std::size_t>(most, std::max(1U, std::thread::hardware_concurrency()))) {}

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    // Joins the threads here, while the mutex and conditions they use still exist; those are
    // declared later and would be destroyed first.
    _threads.clear();
}

void WorkerThreads::Open(std::size_t count, void* context, Call call, std::size_t helpers) {
    if (helpers > 0 && _threads.empty()) {
        Start();
    }
    helpers = std::min(helpers, _threads.size());
    {
        const std::scoped_lock lock(_mutex);
        _context = context;
        _call = call;
        _count = count;
        _next = 0;
        _seats = helpers;
    }
    for (std::size_t i = 0; i < helpers; ++i) {
        _wake.notify_one();
    }
}

void WorkerThreads::Finish() {
    Share();
    std::unique_lock lock(_mutex);
    // A worker that wakes after this finds no seat and goes back to waiting, so it cannot touch a
    // round that is over.
    _seats = 0;
    _finished.wait(lock, [&] { return _working == 0; });
    _count = 0;
}

void WorkerThreads::Start() {
    // Counts from 1 because the owning thread is one of `_most`: a limit of 4 starts 3 workers.
    for (std::size_t i = 1; i < _most; ++i) {
        try {
            _threads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            break; // What a thread that cannot start would have done is done by the others.
        }
    }
}

void WorkerThreads::Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _isStopping || _seats > 0; });
        if (_isStopping) {
            return;
        }
        --_seats;
        ++_working;
        lock.unlock();
        Share();
        lock.lock();
        if (--_working == 0) {
            _finished.notify_one();
        }
    }
}

void WorkerThreads::Share() {
    // The atomic increment hands each index to one thread only. Everyone who takes part overshoots
    // once, which is why `Open` sets `_next` back to 0.
    for (std::size_t i = _next++; i < _count; i = _next++) {
        _call(_context, i);
    }
}

} // namespace engine
