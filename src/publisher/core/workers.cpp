#include "publisher/core/workers.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace publisher {
namespace {

/// The send queue and the A/B fetch may each block one for a minute or more; the rest build messages.
constexpr std::size_t kPoolThreads = 4;

} // namespace

struct Workers::Pool {
    boost::asio::thread_pool threads{kPoolThreads};
};

Workers::Workers() = default;

Workers::~Workers() = default;

void Workers::RunInPool(engine::Action work) {
    if (_stop.stop_requested()) {
        work();
        return;
    }
    if (!_pool) {
        _pool = std::make_unique<Pool>();
    }
    boost::asio::post(_pool->threads, std::move(work));
}

void Workers::RunInNewThread(engine::Action work) {
    if (_stop.stop_requested()) {
        work();
        return;
    }
    std::erase_if(_threads, [](const std::future<void>& thread) {
        return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _threads.push_back(std::async(std::launch::async, std::move(work)));
}

void Workers::Stop() {
    _stop.request_stop();
    if (_pool) {
        _pool->threads.join();
    }
    _pool.reset();
    _threads.clear();
}

} // namespace publisher
