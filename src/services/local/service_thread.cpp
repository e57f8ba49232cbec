#include "services/local/service_thread.h"

#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "engine/base/log.h"

namespace services {

struct ServiceThread::Pool {
    boost::asio::thread_pool threads{1};
};

ServiceThread::ServiceThread() : _pool(std::make_unique<Pool>()) {}

ServiceThread::~ServiceThread() {
    // Ahead of the pool's destruction, since the work in hand may still post to it.
    _pool->threads.stop();
    _pool->threads.join();
}

void ServiceThread::Post(engine::Action work) {
    boost::asio::post(_pool->threads, [work = std::move(work)] { engine::RunGuarded(work); });
}

} // namespace services
