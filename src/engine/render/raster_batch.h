#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/worker_threads.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

/// Sprites rasterised ahead of need and several at once, for the frame of a `PictureCache`.
///
/// Main thread only: `Run` shares the work out to worker threads. Each rasterisation is taken once; what
/// nobody takes is dropped by `Clear`. The sprites must outlive the batch's use of them.
class RasterBatch {
public:
    /// `key` is equal for equal sprites at equal sizes. A `shared` rasterisation is one that its first taker
    /// keeps for the others, and so is added once however often it is asked for.
    void Add(std::size_t key, const Sprite& sprite, glm::ivec2 size, bool shared);

    /// Rasterises what was added when it can be shared out, two sprites or the bands of a large one: else
    /// drops it, for there is nothing to gain.
    void Run(WorkerThreads& workers);

    /// The sprite at the size, when it was rasterised ahead and not taken yet. Throws what rasterising it
    /// threw.
    std::optional<Bitmap> Take(const Sprite& sprite, glm::ivec2 size);

    void Clear() { _jobs.clear(); }

private:
    struct Job {
        std::size_t key = 0;
        const Sprite* sprite = nullptr;
        glm::ivec2 size{0, 0};
        bool shared = false;
        bool isReady = false; ///< Made and not yet taken.
        Bitmap bitmap;
        std::exception_ptr error;
    };

    /// A band of a job's bitmap, which one thread makes.
    struct Piece {
        Job* job = nullptr;
        int band = 0;
        std::exception_ptr error;
    };

    std::vector<Job> _jobs;
    std::vector<Piece> _pieces; ///< Kept for its memory.
};

} // namespace engine
