#pragma once

#include <span>
#include <vector>

#include <SDL_rect.h>

#include "engine/base/affine.h"
#include "engine/render/color.h"

namespace engine {

struct Picture;

/// A rectangle of a picture, or of plain colour, on its way to the screen.
struct Quad {
    const Picture* picture = nullptr;
    SDL_Rect area{}; ///< In the picture's texture.
    Affine toScreen; ///< From the pixels of `area`.
    Color color;
    bool aligned = false; ///< Its pixels are the screen's, at most mirrored.
    bool opaque = false;

    /// The pixels of the screen that drawing it may touch.
    SDL_Rect Reach() const;

    bool operator==(const Quad& other) const;
};

/// The quads of a frame, back to front, without what cannot be seen. Where no graphics card helps, a frame
/// costs as much as the pixels that it fills, and a blended pixel twice as much as a copied one.
class QuadList {
public:
    void Begin(glm::ivec2 screenSize);

    /// `core` is a part of the quad's area that hides what lies behind it; it may be empty.
    void Add(const Quad& quad, const SDL_Rect& core = {});

    std::span<const Quad> Quads() const { return _quads; }

    /// Whether the quads leave nothing of the screen's former content.
    bool FillsScreen() const { return _fillsScreen; }

    /// A rectangle of the screen outside which both lists give the same pixels; empty when they are equal.
    SDL_Rect DifferenceFrom(const QuadList& other) const;

private:
    /// Takes a rectangle of the screen out of the quads so far, as far as that is simple.
    void Hide(const SDL_Rect& hidden);

    SDL_Rect _screen{};
    std::vector<Quad> _quads;
    std::vector<Quad> _kept; ///< Working space of `Hide`.
    bool _fillsScreen = false;
};

} // namespace engine
