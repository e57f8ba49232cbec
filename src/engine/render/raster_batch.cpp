#include "engine/render/raster_batch.h"

#include <algorithm>
#include <functional>

#include "engine/render/rasterizer.h"
#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

/// That of the surfaces that the SVG loader makes.
constexpr Uint32 kDrawnFormat = SDL_PIXELFORMAT_RGBA32;

} // namespace

void RasterBatch::Add(std::size_t key, const Sprite& sprite, glm::ivec2 size, bool shared) {
    const auto isSame = [&](const Job& job) { return job.shared && job.key == key; };
    if (!shared || std::ranges::none_of(_jobs, isSame)) {
        _jobs.push_back({.key = key, .sprite = &sprite, .size = size, .shared = shared});
    }
}

void RasterBatch::Run(WorkerThreads& workers) {
    _pieces.clear();
    for (Job& job : _jobs) {
        for (int band = 0; band < BandsOf(job.size); ++band) {
            _pieces.push_back({.job = &job, .band = band});
        }
    }
    if (_pieces.size() < 2) {
        _jobs.clear();
        return;
    }
    // The largest first, so that no thread is left with a large one when the others are done.
    std::ranges::stable_sort(_pieces, std::greater{}, [](const Piece& piece) {
        return piece.job->size.x * piece.job->size.y / BandsOf(piece.job->size);
    });

    // Surfaces of one layout share a pixel format, which SDL counts under a lock of its own that the thread
    // sanitizer cannot see. Held here, it is made and freed on this thread alone.
    const Handle<SDL_PixelFormat, SDL_FreeFormat> format(SDL_AllocFormat(kDrawnFormat));

    // Made here, the pixels return to this thread's heap when they are freed, and not to one that a
    // rasterising thread leaves behind.
    for (Job& job : _jobs) {
        job.bitmap.Reshape(job.size);
    }
    workers.ForEach(_pieces.size(), [&](std::size_t i) {
        Piece& piece = _pieces[i];
        try {
            RasterizeBand(*piece.job->sprite, piece.band, piece.job->bitmap);
        } catch (...) {
            piece.error = std::current_exception();
        }
    });
    for (const Piece& piece : _pieces) {
        if (piece.error && !piece.job->error) {
            piece.job->error = piece.error;
        }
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
