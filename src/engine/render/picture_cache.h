#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/budget_cache.h"
#include "engine/render/draw_list.h"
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

    /// `density` is the screen pixels to a design pixel, along the command's own axes.
    Found ForSprite(const SpriteCommand& command, std::span<const Cutout> cutouts, glm::vec2 density);
    Found ForText(const TextCommand& command, std::string_view text, glm::vec2 density);

    /// Trims the cache to a budget in proportion to the screen.
    void EndFrame(glm::ivec2 screenSize);

    /// Whether the last frame borrowed a picture, which another frame like it would replace.
    bool HasBorrowed() const { return _hasBorrowed; }

    void Clear() { _pictures.Clear(); }

private:
    struct Request {
        std::size_t subject; ///< Equal for pictures that differ in resolution only.
        glm::vec2 wanted;
        glm::vec2 usual;
        bool fleeting;
    };

    template <class Make>
    const Picture& Obtain(const Request& request, Make make);
    bool IsAtRest(const Request& request);
    const Picture& Upload(std::size_t subject, glm::ivec2 resolution, const Bitmap& bitmap);
    const Bitmap& Compose(const SpriteCommand& command, std::span<const Cutout> cutouts, glm::ivec2 size);
    const Bitmap& Source(const Sprite& sprite, glm::ivec2 size);

    SDL_Renderer& _renderer;
    BudgetCache<Picture> _pictures;
    BudgetCache<Bitmap> _sources; ///< Nine-sliced sprites and cutouts, from which many pictures are made.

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
