#include "engine/base/worker_threads.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WorkerThreads, CallEachIndexOnceInEveryRound) {
    // Rounds too small to start the threads come first, as they do in a game.
    for (int pool = 0; pool < 50; ++pool) {
        WorkerThreads workers(4);
        for (const std::size_t count : {0, 1, 2, 3, 1000, 7, 1, 5000}) {
            std::vector<std::atomic<int>> calls(count);
            workers.ForEach(count, [&](std::size_t i) { ++calls[i]; });
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(calls[i], 1) << "index " << i << " of " << count;
            }
        }
    }
}

} // namespace
} // namespace engine
