/*
 * Turns a path into clean boundaries and, on request, into convex pieces. The constructor welds
 * near points, traces the even-odd outline and drops flat corners; the queries work on those
 * boundaries. For pieces, the boundaries are scaled, cut into triangles and merged again while the
 * results stay convex and small enough.
 */
#include "engine/physics/region.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/physics/tessellator.h"

namespace engine {
namespace {

/// Points closer than this are one point, in world units.
constexpr float kWeldDistance = 0.004F;
/// A corner that stands out less than this is no corner.
constexpr float kFlatness = 0.002F;
// Pieces emptied by merging or by the loss of flat corners have area 0 and fall below this as
// well.
constexpr float kSmallestPieceArea = 0.0002F;

/// Makes the two sides of each slit the very same edge, so that they cancel.
Polygon Weld(std::span<const glm::vec2> path) {
    Polygon welded;
    welded.reserve(path.size());
    for (const glm::vec2 point : path) {
        // Compares with points already welded, so a row of close points does not collapse into
        // one: of x = 0, 0.003 and 0.006, the second moves to 0 and the third stays.
        const auto twin = std::ranges::find_if(welded, [point](glm::vec2 earlier) {
            return glm::dot(earlier - point, earlier - point) < kWeldDistance * kWeldDistance;
        });
        welded.push_back(twin == welded.end() ? point : glm::vec2(*twin));
    }
    return welded;
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 corner = polygon[(i + 1) % polygon.size()];
        // A straight corner gives 0 and passes, so pieces may join along one line.
        if (Cross(corner - polygon[i], polygon[(i + 2) % polygon.size()] - corner) < 0) {
            return false;
        }
    }
    return true;
}

/// Grows convex pieces by joining each new one to a neighbour for as long as the result stays convex.
class PieceMerger {
public:
    void Add(Polygon piece) {
        while (std::optional<Polygon> grown = AbsorbNeighbour(piece)) {
            piece = std::move(*grown);
        }
        for (std::size_t i = 0; i < piece.size(); ++i) {
            // The index is the one that the `push_back` below will give the piece. Outer edges
            // taken over from an absorbed neighbour are pointed at the grown piece here.
            _pieceByEdge[EdgeOf(piece[i], piece[(i + 1) % piece.size()])] = {_pieces.size(), i};
        }
        _pieces.push_back(std::move(piece));
    }

    /// Those that were absorbed are empty.
    std::vector<Polygon> TakePieces() { return std::move(_pieces); }

private:
    using Edge = std::array<float, 4>;

    struct Side {
        std::size_t piece;
        std::size_t firstCorner;
    };

    static Edge EdgeOf(glm::vec2 from, glm::vec2 to) { return {from.x, from.y, to.x, to.y}; }

    /// Appends the corners of `polygon` from the end of the edge that begins at `edge`, without its
    /// beginning.
    static void AppendAround(Polygon& joined, const Polygon& polygon, std::size_t edge) {
        for (std::size_t step = 1; step < polygon.size(); ++step) {
            joined.push_back(polygon[(edge + step) % polygon.size()]);
        }
    }

    std::optional<Polygon> AbsorbNeighbour(const Polygon& piece) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            // Both pieces run counter-clockwise, so the neighbour has the shared edge in the
            // opposite direction. Exact comparison works because neighbouring triangles share
            // their corners exactly.
            const auto shared = _pieceByEdge.find(EdgeOf(piece[(i + 1) % piece.size()], piece[i]));
            if (shared == _pieceByEdge.end()) {
                continue;
            }
            Polygon& neighbour = _pieces[shared->second.piece];
            // An edge swallowed by an earlier join may still lead to an emptied piece. The two
            // shared corners count once: 6 + 4 - 2 = 8 is allowed, 6 + 5 - 2 = 9 is not.
            if (neighbour.empty() || piece.size() + neighbour.size() - 2 > Region::kMostPieceCorners) {
                continue;
            }
            Polygon joined;
            // For a piece A B C and a neighbour B A D that share the edge between A and B, this
            // gives B C, then A D: together B C A D.
            AppendAround(joined, piece, i);
            AppendAround(joined, neighbour, shared->second.firstCorner);
            if (IsConvex(joined)) {
                // Emptied rather than erased, since the edges refer to pieces by index.
                neighbour.clear();
                return joined;
            }
        }
        return std::nullopt;
    }

    std::vector<Polygon> _pieces;
    std::map<Edge, Side> _pieceByEdge;
};

} // namespace

Region::Region(std::span<const glm::vec2> path) : _boundaries(TraceBoundaries(std::array{Weld(path)})) {
    for (Polygon& boundary : _boundaries) {
        DropFlatCorners(boundary, kFlatness);
    }
    // `ClosestOnBoundary` reads the last corner of each boundary, so none may be empty.
    std::erase_if(_boundaries, [](const Polygon& boundary) { return boundary.empty(); });
}

bool Region::Contains(glm::vec2 point) const {
    const auto encloses = [point](const Polygon& boundary) { return Encloses(boundary, point); };
    // A point in a hole lies within both the outline and the hole's boundary, and 2 is even.
    return std::ranges::count_if(_boundaries, encloses) % 2 == 1;
}

glm::vec2 Region::ClosestOnBoundary(const Affine& placement, glm::vec2 point) const {
    glm::vec2 closest(std::numeric_limits<float>::infinity());
    for (const Polygon& boundary : _boundaries) {
        glm::vec2 from = placement.Point(boundary.back());
        for (const glm::vec2 corner : boundary) {
            const glm::vec2 to = placement.Point(corner);
            // Starts from the last corner, so the closing edge comes first; the exchange makes
            // each end the start of the next edge.
            const glm::vec2 candidate = ClosestOnSegment(std::exchange(from, to), to, point);
            if (glm::distance(candidate, point) < glm::distance(closest, point)) {
                closest = candidate;
            }
        }
    }
    return closest;
}

std::vector<Polygon> Region::ConvexPieces(glm::vec2 scale) const {
    std::vector<Polygon> scaled = _boundaries;
    for (Polygon& boundary : scaled) {
        for (glm::vec2& corner : boundary) {
            // Scaled before the cutting, so that the tolerances below hold at the final size. A
            // negative scale may reverse the boundaries, but the triangles still come out
            // counter-clockwise.
            corner *= scale;
        }
    }
    PieceMerger merger;
    for (Polygon& triangle : Triangulate(scaled)) {
        merger.Add(std::move(triangle));
    }
    std::vector<Polygon> pieces = merger.TakePieces();
    for (Polygon& piece : pieces) {
        // Left until the merging is over, because dropping corners earlier would change edges that
        // neighbours must match.
        DropFlatCorners(piece, kFlatness);
    }
    std::erase_if(pieces, [](const Polygon& piece) { return SignedArea(piece) < kSmallestPieceArea; });
    return pieces;
}

} // namespace engine
