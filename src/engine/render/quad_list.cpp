/*
 * Builds a frame's quads back to front, leaving out much of what a later opaque quad covers, and
 * finds where two such lists differ on the screen. `Begin` must come first, since the screen
 * rectangle that it sets clips what the other methods measure. `Add` splits a quad with a large
 * opaque core into the core and the rim around it, after `Hide` has cut the core's place out of
 * the quads so far. Coverage is measured in screen pixels, but cuts are made in texture pixels.
 */
#include "engine/render/quad_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/common.hpp>

namespace engine {
namespace {

/// Cutting up a quad costs as much as filling about this many pixels.
constexpr int kSmallestSaving = 64 * 64;

/// Far beyond any screen, and well within an `int`.
constexpr float kFarthest = 1e6F;

int PixelsIn(const SDL_Rect& rectangle) {
    return rectangle.w * rectangle.h;
}

SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect overlap{};
    return SDL_IntersectRect(&a, &b, &overlap) == SDL_TRUE ? overlap : SDL_Rect{};
}

/// The whole pixels that a placed rectangle touches.
SDL_Rect BoundsOf(const SDL_Rect& area, const Affine& placement) {
    // Half the sides, projected on the absolute axes, give the reach from the centre: 10 by 4
    // turned a quarter reaches 2 across and 5 down, so its bounds are 4 by 10. Clamping precedes
    // the conversion to `int`, which is undefined for a float out of range.
    const glm::vec2 half = glm::vec2(area.w, area.h) / 2.0F;
    const glm::vec2 center = placement.Point(glm::vec2(area.x, area.y) + half);
    const glm::vec2 reach = glm::abs(placement.xAxis) * half.x + glm::abs(placement.yAxis) * half.y;
    const glm::ivec2 min = glm::clamp(glm::floor(center - reach), -kFarthest, kFarthest);
    const glm::ivec2 max = glm::clamp(glm::ceil(center + reach), -kFarthest, kFarthest);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// From the screen to an aligned quad's area.
Affine FromScreen(const Quad& quad) {
    // An aligned quad's axes at most mirror, and a mirror is its own inverse, so they serve both
    // ways.
    return {quad.toScreen.xAxis, quad.toScreen.yAxis, quad.toScreen.InversePoint({0, 0})};
}

/// Adds the parts of a quad around a rectangle within its area.
void AddAround(std::vector<Quad>& quads, Quad quad, const SDL_Rect& hole) {
    // The strips above and below take the full width, those beside only the hole's height, so that
    // no blended pixel is drawn twice.
    const SDL_Rect all = quad.area;
    const int holeRight = hole.x + hole.w;
    const int holeBottom = hole.y + hole.h;
    for (const SDL_Rect& part :
         std::array<SDL_Rect, 4>{{{all.x, all.y, all.w, hole.y - all.y},
                                  {all.x, hole.y, hole.x - all.x, hole.h},
                                  {holeRight, hole.y, all.x + all.w - holeRight, hole.h},
                                  {all.x, holeBottom, all.w, all.y + all.h - holeBottom}}}) {
        if (SDL_RectEmpty(&part) == SDL_FALSE) {
            quad.area = part;
            quads.push_back(quad);
        }
    }
}

} // namespace

SDL_Rect Quad::Reach() const {
    // The software renderer rounds both the size and the place of what it turns.
    const int slack = aligned ? 0 : 3;
    const SDL_Rect bounds = BoundsOf(area, toScreen);
    return {bounds.x - slack, bounds.y - slack, bounds.w + 2 * slack, bounds.h + 2 * slack};
}

bool Quad::operator==(const Quad& other) const {
    return picture == other.picture && SDL_RectEquals(&area, &other.area) == SDL_TRUE &&
           toScreen == other.toScreen && color == other.color;
}

void QuadList::Begin(glm::ivec2 screenSize) {
    _screen = {0, 0, screenSize.x, screenSize.y};
    _quads.clear();
    _fillsScreen = false;
}

void QuadList::Add(const Quad& quad, const SDL_Rect& core) {
    if (PixelsIn(Overlap(BoundsOf(quad.area, quad.toScreen), _screen)) == 0) {
        return;
    }
    Quad solid = quad;
    solid.area = Overlap(core, quad.area);
    solid.opaque = true;
    const SDL_Rect hidden = Overlap(BoundsOf(solid.area, solid.toScreen), _screen);
    // The bounds of a turned core would cover more than the core does, and a translucent one hides
    // nothing. A core showing 100 by 40 pixels, 4000 in all, falls short of 4096 and its quad
    // stays whole.
    if (!quad.aligned || quad.color.a < 1 || PixelsIn(hidden) < kSmallestSaving) {
        _quads.push_back(quad);
        return;
    }
    // This precedes adding the core, which would otherwise count as covered by itself and be
    // dropped.
    Hide(hidden);
    _fillsScreen = _fillsScreen || PixelsIn(hidden) == PixelsIn(_screen);
    _quads.push_back(solid);
    AddAround(_quads, quad, solid.area);
}

SDL_Rect QuadList::DifferenceFrom(const QuadList& other) const {
    SDL_Rect difference{};
    const auto include = [&](const Quad& quad) {
        const SDL_Rect reach = Overlap(quad.Reach(), _screen);
        SDL_UnionRect(&difference, &reach, &difference);
    };

    // Quads are paired off in order. Where a pair differs, the list with more left has gained one.
    std::span<const Quad> mine = _quads;
    std::span<const Quad> theirs = other._quads;
    while (!mine.empty() || !theirs.empty()) {
        // With a, b, c against a, c, the longer list gives up b alone, and then c matches c. At
        // equal lengths both fronts are taken and included.
        const bool match = !mine.empty() && !theirs.empty() && mine.front() == theirs.front();
        const bool takeMine = match || mine.size() >= theirs.size();
        const bool takeTheirs = match || theirs.size() >= mine.size();
        for (auto [list, take] : {std::pair(&mine, takeMine), std::pair(&theirs, takeTheirs)}) {
            if (take && !match) {
                include(list->front());
            }
            *list = list->subspan(take ? 1 : 0);
        }
    }
    return difference;
}

void QuadList::Hide(const SDL_Rect& hidden) {
    _kept.clear();
    for (const Quad& quad : _quads) {
        const SDL_Rect shown = Overlap(BoundsOf(quad.area, quad.toScreen), _screen);
        const SDL_Rect covered = Overlap(shown, hidden);
        // This also drops rim parts that lie off the screen, where both counts are 0.
        if (PixelsIn(covered) == PixelsIn(shown)) {
            continue;
        }
        if (quad.aligned && PixelsIn(covered) >= kSmallestSaving) {
            AddAround(_kept, quad, BoundsOf(covered, FromScreen(quad)));
        } else {
            _kept.push_back(quad);
        }
    }
    std::swap(_quads, _kept);
}

} // namespace engine
