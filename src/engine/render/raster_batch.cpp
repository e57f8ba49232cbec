#include "engine/render/raster_batch.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

#include "engine/render/rasterizer.h"
#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

/// Threads at most, the calling one included. The largest of a level's new pictures takes about half the time
/// of all of them, so more would gain little.
constexpr std::size_t kMostThreads = 4;

/// That of the surfaces that the SVG loader makes.
constexpr Uint32 kDrawnFormat = SDL_PIXELFORMAT_RGBA32;

} // namespace

void RasterBatch::Add(std::size_t key, const Sprite& sprite, glm::ivec2 size, bool shared) {
    const auto isSame = [&](const Job& job) { return job.shared && job.key == key; };
    if (!shared || std::ranges::none_of(_jobs, isSame)) {
        _jobs.push_back({.key = key, .sprite = &sprite, .size = size, .shared = shared});
    }
}

void RasterBatch::Run() {
    if (_jobs.size() < 2) {
        _jobs.clear();
        return;
    }
    // The largest first, so that no thread is left with a large one when the others are done.
    std::ranges::sort(_jobs, std::greater{}, [](const Job& job) { return job.size.x * job.size.y; });

    // Surfaces of one layout share a pixel format, which SDL counts under a lock of its own that the thread
    // sanitizer cannot see. Held here, it is made and freed on this thread alone.
    const Handle<SDL_PixelFormat, SDL_FreeFormat> format(SDL_AllocFormat(kDrawnFormat));

    // Made here, the pixels return to this thread's heap when they are freed, and not to one that a
    // rasterising thread leaves behind.
    for (Job& job : _jobs) {
        job.bitmap.Reshape(job.size);
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < _jobs.size(); i = next++) {
            Job& job = _jobs[i];
            try {
                Rasterize(*job.sprite, job.bitmap);
            } catch (...) {
                job.error = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        const std::size_t count = std::min(
            {_jobs.size(), kMostThreads, std::max<std::size_t>(1, std::thread::hardware_concurrency())});
        for (std::size_t i = 1; i < count; ++i) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break; // What a thread that cannot start would have done is done here.
            }
        }
        work();
    }
    for (Job& job : _jobs) {
        job.isReady = true;
    }
}

std::optional<Bitmap> RasterBatch::Take(const Sprite& sprite, glm::ivec2 size) {
    const auto job = std::ranges::find_if(
        _jobs, [&](const Job& job) { return job.isReady && job.sprite == &sprite && job.size == size; });
    if (job == _jobs.end()) {
        return std::nullopt;
    }
    job->isReady = false;
    if (job->error) {
        std::rethrow_exception(job->error);
    }
    return std::move(job->bitmap);
}

} // namespace engine
