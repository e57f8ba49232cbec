#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/budget_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/raster_batch.h"
#include "engine/render/sdl_handles.h"

namespace engine {

/// A sprite or a text as a texture, with a clear margin of one pixel around its `size`.
struct Picture {
    TextureHandle texture; ///< Null when the picture could not be made.
    glm::ivec2 textureSize{0, 0};
    glm::ivec2 size{0, 0};
    glm::ivec2 resolution{0, 0}; ///< What it was made for: a sprite's size, or a text's font size in steps.
    SDL_Rect core{};             ///< A part of the texture that is wholly opaque; it may be empty.
};

/// Makes and keeps the textures that commands are drawn with.
///
/// Something at rest gets a picture of exactly its size on the screen. While its scale changes it borrows the
/// closest picture there is, so that a tween costs one or two pictures and not one a frame.
class PictureCache {
public:
    struct Found {
        const Picture& picture;
        glm::vec2 extent; ///< What the picture's `size` covers, in design pixels.
        bool exact;       ///< One of its pixels is one of the screen's.
    };

    explicit PictureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// `usualDensity` is the screen pixels to a design pixel of something that is not scaled.
    void BeginFrame(float usualDensity);

    /// Notes what `ForSprite` will rasterise for the command, before any of the frame's commands is asked
    /// for, so that `RasterizeForeseen` can rasterise it together with the others.
    void Foresee(const SpriteCommand& command, std::span<const Cutout> cutouts, glm::vec2 density);

    /// Rasterises what the frame's commands will need, several sprites at once. Joins its threads before it
    /// returns; the pictures are made, and failures logged, by the `ForSprite` calls that follow.
    void RasterizeForeseen() { _foreseen.Run(_workers); }

    /// `density` is the screen pixels to a design pixel, along the command's own axes.
    Found ForSprite(const SpriteCommand& command, std::span<const Cutout> cutouts, glm::vec2 density);
    Found ForText(const TextCommand& command, std::string_view text, glm::vec2 density);

    /// Trims the cache to a budget in proportion to the screen.
    void EndFrame(glm::ivec2 screenSize);

    /// Whether the last frame borrowed a picture, which another frame like it would replace.
    bool HasBorrowed() const { return _hasBorrowed; }

    void Clear() { _pictures.Clear(); }

private:
    /// The largest of a level's new pictures, in bands, and the others keep about this many busy.
    static constexpr std::size_t kMostThreads = 4;

    struct Request {
        std::size_t subject; ///< Equal for pictures that differ in resolution only.
        glm::vec2 wanted;
        glm::vec2 usual;
        bool fleeting;
    };

    /// What `Obtain` does with a request: use a picture that it has, or make one.
    struct Choice {
        BudgetCache<Picture>::Entry* found = nullptr; ///< Null when a picture is to be made.
        glm::ivec2 resolution{0, 0};                  ///< Of the picture to be made.
        bool borrows = false;
        std::optional<std::size_t> miss; ///< For `_missed`.
    };

    Request RequestFor(const SpriteCommand& command, std::span<const Cutout> cutouts,
                       glm::vec2 density) const;
    Choice Choose(const Request& request);
    template <class Make>
    const Picture& Obtain(const Request& request, Make make);
    void ForeseeRaster(const Sprite& sprite, glm::ivec2 size, bool isSource);
    const Picture& Upload(std::size_t subject, glm::ivec2 resolution, const Bitmap& bitmap);
    const Bitmap& Compose(const SpriteCommand& command, std::span<const Cutout> cutouts, glm::ivec2 size);
    const Bitmap& Source(const Sprite& sprite, glm::ivec2 size);
    Bitmap Rasterized(const Sprite& sprite, glm::ivec2 size);

    SDL_Renderer& _renderer;
    BudgetCache<Picture> _pictures;
    BudgetCache<Bitmap> _sources; ///< Nine-sliced sprites and cutouts, from which many pictures are made.
    WorkerThreads _workers{kMostThreads};
    RasterBatch _foreseen; ///< For this frame only.
    /// The subjects of the pictures that this frame is foreseen to make.
    std::vector<std::size_t> _foreseenSubjects;

    /// @name Working space, kept because fresh memory is slow to touch.
    /// @{
    Bitmap _sliced;
    Bitmap _plain;
    Bitmap _framed;
    /// @}

    std::vector<std::size_t>
        _missed; ///< The requests that found no exact picture, in this frame and the last.
    std::vector<std::size_t> _missedBefore;
    float _usualDensity = 1;
    bool _hasBorrowed = false;
};

} // namespace engine
