/*
 * Builds a rectangle's collider as one closed path that also runs round its holes. SetShape sorts
 * the holes, groups them into rows and walks down the left edge; for each row AppendRow chains the
 * circles from right to left, with SpliceInto nesting the finished chain in the next circle. One
 * slit from the edge thus reaches the whole row.
 */
#include "gameplay/pieces/rectangle_bar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

namespace {

engine::Polygon CircleOf(glm::vec2 hole) {
    return PlayBar::GetHolePoints(hole, RectangleBar::NumberOfPoints, PlayBar::HoleRadius, true);
}

/// The circle of `hole`, with a detour through `inner`, which is the path round `neighbour` and beyond. The
/// slit runs at the neighbour's height, from the side of the circle that faces it.
engine::Polygon SpliceInto(glm::vec2 hole, const engine::Polygon& inner, glm::vec2 neighbour) {
    engine::Polygon circle = CircleOf(hole);
    glm::vec2 crossing(circle.front().x, neighbour.y);
    std::size_t split = 0;
    for (std::size_t i = 0; i + 1 < circle.size(); ++i) {
        const auto [low, high] = std::minmax(circle[i].y, circle[i + 1].y);
        if (neighbour.y < low || neighbour.y > high) {
            continue;
        }
        const float x = PlayBar::GetMiddlePointX(circle[i], circle[i + 1], neighbour.y);
        // The circle passes this height on both sides, and the side nearer the neighbour wins: for
        // a hole at (0, 0) and a neighbour at (2, 0), x = 0.45 beats -0.45.
        if (std::abs(x - neighbour.x) < std::abs(crossing.x - neighbour.x)) {
            crossing.x = x;
            split = i;
        }
    }
    // One copy of the crossing leads out to `inner` and the other leads back, so the slit has no
    // width.
    const auto slit = circle.insert(circle.begin() + static_cast<std::ptrdiff_t>(split) + 1, 2, crossing);
    circle.insert(slit + 1, inner.begin(), inner.end());
    return circle;
}

/// Appends the way from the left edge round every hole of a row, and back.
void AppendRow(engine::Polygon& path, std::span<glm::vec2> row, float leftEdge) {
    // Right to left, so that the last circle, the outermost of the nest, is the one nearest the
    // left edge.
    std::ranges::sort(row, std::greater(), [](glm::vec2 hole) { return hole.x; });
    engine::Polygon circles = CircleOf(row.front());
    for (std::size_t i = 1; i < row.size(); ++i) {
        circles = SpliceInto(row[i], circles, row[i - 1]);
    }
    const glm::vec2 entrance(leftEdge, row.back().y);
    path.push_back(entrance);
    path.insert(path.end(), circles.begin(), circles.end());
    path.push_back(entrance);
}

} // namespace

// Compares exactly, without a tolerance, to keep the strict order that sorting needs; SetShape
// allows for uneven rows afterwards.
int Float2Comparer::Compare(glm::vec2 first, glm::vec2 second) {
    if (first.y != second.y) {
        return first.y > second.y ? -1 : 1;
    }
    if (first.x != second.x) {
        return first.x < second.x ? -1 : 1;
    }
    return 0;
}

// Does not store the holes or place their pictures; SetHoles does that, and needs the same list
// for pictures and cuts to agree.
void RectangleBar::SetShape(float width, float height, std::span<const glm::vec2> holes) const {
    render->size = extraSize + glm::vec2(width, height);
    const glm::vec2 half(width / 2, height / 2);

    std::vector<glm::vec2> sorted(holes.begin(), holes.end());
    std::ranges::sort(sorted, Float2Comparer());

    engine::Polygon path{{-half.x, half.y}};
    for (auto row = sorted.begin(); row != sorted.end();) {
        const float top = row->y;
        // Measured from the row's top hole, not the previous one: heights 1.0, 0.7 and 0.5 give a
        // row of two, then a new row, as 1.0 - 0.5 reaches 0.45. Holes of a row therefore differ
        // by less than a radius, and a neighbour's height always meets the circle.
        const auto next =
            std::find_if(row + 1, sorted.end(), [top](glm::vec2 hole) { return top - hole.y >= HoleRadius; });
        AppendRow(path, {row, next}, -half.x);
        row = next;
    }
    // The top edge is left to the closing of the path. A 4 by 2 bar without holes gives (-2, 1),
    // (-2, -1), (2, -1), (2, 1).
    path.insert(path.end(), {-half, {half.x, -half.y}, half});
    hitBox->SetPath(std::move(path));
}
