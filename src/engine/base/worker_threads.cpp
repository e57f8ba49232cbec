#include "engine/base/worker_threads.h"

#include <algorithm>
#include <system_error>

namespace engine {

WorkerThreads::WorkerThreads(std::size_t most)
    : _most(std::min<std::size_t>(most, std::max(1U, std::thread::hardware_concurrency()))) {}

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    _threads.clear();
}

void WorkerThreads::Run(std::size_t count, void* context, Call call) {
    if (count > 1 && _threads.empty()) {
        Start();
    }
    {
        const std::scoped_lock lock(_mutex);
        _context = context;
        _call = call;
        _count = count;
        _next = 0;
        _inRound = _threads.size();
        ++_round;
    }
    _wake.notify_all();
    Share();
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [&] { return _inRound == 0; });
}

void WorkerThreads::Start() {
    for (std::size_t i = 1; i < _most; ++i) {
        try {
            _threads.emplace_back([this, served = _round] { Serve(served); });
        } catch (const std::system_error&) {
            break; // What a thread that cannot start would have done is done by the others.
        }
    }
}

void WorkerThreads::Serve(std::uint64_t served) {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _isStopping || _round != served; });
        if (_isStopping) {
            return;
        }
        served = _round;
        lock.unlock();
        Share();
        lock.lock();
        if (--_inRound == 0) {
            _finished.notify_one();
        }
    }
}

void WorkerThreads::Share() {
    for (std::size_t i = _next++; i < _count; i = _next++) {
        _call(_context, i);
    }
}

} // namespace engine
