/*
 * Cuts holes into a bar's fixed outline while keeping the collider one closed path. SetHoles goes
 * back to the saved outline, then calls AddHole for each hole; AddHole reads the collider's
 * current path and writes it back, so every cut builds on the ones before it.
 */
#include "gameplay/pieces/custom_bar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Must divide 360, because GetHolePoints turns by whole degrees: 24 corners give steps of 15.
constexpr int kHoleCorners = 24;

/// Of the edges that pass the height of `centre`, the first whose start is nearest to it sideways.
std::optional<std::size_t> EdgeToCut(const engine::Polygon& outline, glm::vec2 centre) {
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto [low, high] = std::minmax(outline[i].y, outline[(i + 1) % outline.size()].y);
        // Leaving out the upper end counts a corner at this height for one edge only where the
        // outline passes through it, and skips level edges, on which GetMiddlePointX would divide
        // by zero.
        if (low <= centre.y && centre.y < high &&
            (!chosen || std::abs(outline[i].x - centre.x) < std::abs(outline[*chosen].x - centre.x))) {
            chosen = i;
        }
    }
    return chosen;
}

} // namespace

void CustomBar::SetHoles(std::span<const glm::vec2> holes) {
    PlayBar::SetHoles(holes);
    if (_basePoints) {
        hitBox->SetPath(*_basePoints);
    } else {
        // The first call saves the uncut outline; later calls restore it, or old holes would stay.
        _basePoints = hitBox->Path();
    }
    for (const glm::vec2 centre : Holes()) {
        AddHole(centre, HoleRadius);
    }
}

void CustomBar::AddHole(glm::vec2 centre, float radius) const {
    engine::Polygon outline = hitBox->Path();
    if (outline.empty()) {
        outline = GetHolePoints(centre, kHoleCorners, radius, true);
        // The path closes itself, so the last point, which all but repeats the first, is dropped.
        outline.pop_back();
        hitBox->SetPath(std::move(outline));
        return;
    }

    const std::optional<std::size_t> edge = EdgeToCut(outline, centre);
    if (!edge) {
        engine::LogError("New Circle is separated from original shape");
        return;
    }
    const std::size_t next = *edge + 1;
    const glm::vec2 start = outline[*edge];
    engine::Polygon circle = GetHolePoints(centre, kHoleCorners, radius, start.x - centre.x <= 0);
    if (next == outline.size()) {
        std::ranges::reverse(circle);
    }
    const glm::vec2 crossing(GetMiddlePointX(start, outline[next % outline.size()], centre.y), centre.y);
    // Two copies of the crossing make the way in and the way back. With the edge at index 3 they
    // land at 4 and 5; the 25 circle points then go in at 5 and push the second copy to 30.
    const auto slit = outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(next), 2, crossing);
    outline.insert(slit + 1, circle.begin(), circle.end());
    hitBox->SetPath(std::move(outline));
}

void CustomBar::ChangeRenderLayer(int layer) {
    if (hasMultipleSprites) {
        render->sprite = SpriteOfLayer(layerSprites, layer);
    }
}
