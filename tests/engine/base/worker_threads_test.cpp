#include "engine/base/worker_threads.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WorkerThreads, CallEachIndexOnceInEveryRound) {
    // Rounds too small to start the threads come first, as they do in a game. A pool of one has no threads.
    for (int pool = 0; pool < 50; ++pool) {
        WorkerThreads workers(pool == 0 ? 1 : 4);
        for (const std::size_t count : {0, 1, 2, 3, 1000, 7, 1, 5000}) {
            for (const bool isBegun : {false, true}) {
                std::vector<std::atomic<int>> calls(count);
                auto call = [&](std::size_t i) { ++calls[i]; };
                if (isBegun) {
                    workers.Begin(count, call);
                    workers.Finish();
                } else {
                    workers.ForEach(count, call);
                }
                for (std::size_t i = 0; i < count; ++i) {
                    ASSERT_EQ(calls[i], 1) << "index " << i << " of " << count << (isBegun ? ", begun" : "");
                }
            }
        }
    }
}

} // namespace
} // namespace engine
