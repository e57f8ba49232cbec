/*
 * Draws sprites from SVG into bitmaps and then reshapes those: stretching between fixed borders,
 * cutting shapes out, adding a margin. Drawing and nine-slicing split the rows by the same bands,
 * and a band writes no rows but its own, so bands can run on several threads at once. Steps that
 * clear pixels change only the alpha or copy a neighbour's colour. Several loops take the start of
 * the next row as the end of this one, which relies on rows being packed without gaps.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <glm/common.hpp>

#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

// Weights are 256ths, so that dividing by the whole is a shift by 8. The two weights of a mix add
// up to 256, and 255 * 256 still fits in 16 bits.
constexpr std::uint32_t kWhole = 256;

/// A band holds about as many pixels as this, or more: each costs a parse of the whole document.
constexpr int kBandPixels = 24 * 1024;
constexpr int kMostBands = 4;

/// Where a stretched row or column reads: `weight` 256ths of the way from one source pixel to the next.
struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;
};

std::vector<Tap> SliceTaps(int sourceLength, int border, int length) {
    // The border shrinks until both sides fit in the result and at least one source pixel is left
    // between them to stretch.
    border = std::min({border, (sourceLength - 1) / 2, length / 2});
    // When the borders fill the whole length nothing is stretched, and the 1 merely avoids a
    // division by zero.
    const float step =
        static_cast<float>(sourceLength - 2 * border) / static_cast<float>(std::max(1, length - 2 * border));
    std::vector<Tap> taps(length);
    for (int i = 0; i < length; ++i) {
        if (i < border || i >= length - border) {
            const int source = i < border ? i : sourceLength - (length - i);
            taps[i] = {source, source, 0};
            continue;
        }
        // Pixel centres are mapped, hence the halves. For a source of 12, a border of 4 and a
        // length of 20, the step is 1/3: pixel 9 lies 1.33 along, and so reads pixels 5 and 6 with
        // weight 85. The limits here and on `second` keep border pixels from bleeding into the
        // middle.
        const float along = std::max(0.0F, (static_cast<float>(i - border) + 0.5F) * step - 0.5F);
        const int first = border + static_cast<int>(along);
        taps[i] = {first, std::min(first + 1, sourceLength - border - 1),
                   static_cast<std::uint32_t>(glm::fract(along) * kWhole)};
    }
    return taps;
}

/// Mixes two channels with each multiplication.
inline Pixel Mix(Pixel from, Pixel to, std::uint32_t weight) {
    constexpr std::uint32_t kPair = 0x00FF00FF;
    const auto a = std::bit_cast<std::uint32_t>(from);
    const auto b = std::bit_cast<std::uint32_t>(to);
    const auto mix = [&](int shift) {
        // Each pair of channels has 16 bits to a channel, so products do not carry into the
        // neighbour. From 200 to 100 at weight 64 gives 200 * 192 + 100 * 64 = 44800, which is 175
        // after the shift.
        return ((a >> shift) & kPair) * (kWhole - weight) + ((b >> shift) & kPair) * weight;
    };
    // The second pair was shifted down by 8 beforehand, so its results already stand in their own
    // bytes and need only the mask.
    return std::bit_cast<Pixel>(((mix(0) >> 8) & kPair) | (mix(8) & ~kPair));
}

float OpacityAt(const Bitmap& bitmap, int x, int y) {
    // Outside the shape counts as clear, because `CutOut` reads one pixel past its edges.
    const bool inside = x >= 0 && y >= 0 && x < bitmap.Size().x && y < bitmap.Size().y;
    return inside ? static_cast<float>(bitmap.Row(y)[x].a) / 255 : 0;
}

Pixel Cleared(Pixel pixel) {
    pixel.a = 0;
    return pixel;
}

} // namespace

Bitmap Rasterize(const Sprite& sprite, glm::ivec2 size) {
    Bitmap bitmap(size);
    Rasterize(sprite, bitmap);
    return bitmap;
}

void Rasterize(const Sprite& sprite, Bitmap& bitmap) {
    for (int band = 0; band < BandsOf(bitmap.Size()); ++band) {
        RasterizeBand(sprite, band, bitmap);
    }
}

int BandsOf(glm::ivec2 size) {
    // 256 by 256 pixels make 2 bands, and 400 by 400 would make 6 but are held to 4. No band is
    // without rows, as there are no more bands than rows; the height must be at least 1, or the
    // limits of the clamp would cross.
    return std::clamp(size.x * size.y / kBandPixels, 1, std::min(kMostBands, size.y));
}

namespace {

/// The first row of a band of `BandsOf(size)`, and the one past its last.
std::pair<int, int> RowsOfBand(glm::ivec2 size, int band) {
    // A band ends where the next begins, whatever the rounding: 100 rows in 3 bands split at 33
    // and 66.
    const int bands = BandsOf(size);
    return {size.y * band / bands, size.y * (band + 1) / bands};
}

} // namespace

void RasterizeBand(const Sprite& sprite, int band, Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.Size();
    const auto [first, last] = RowsOfBand(size, band);
    // A clear pixel takes its colour from its neighbours, those above and below it too, though never from a
    // document's first row: so two more rows are drawn above and one below.
    const int top = std::max(0, first - 2);
    const std::string svg = sprite.SvgOfRows(size, top, std::min(size.y, last + 1));
    // The reader uses the string's memory in place, so `svg` is declared first and outlives it.
    const Handle<SDL_RWops, SDL_RWclose> reader(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const SurfaceHandle drawn(IMG_LoadSVG_RW(reader.get()));
    if (!drawn) {
        ThrowSdlError("Cannot draw the sprite '" + sprite.Name() + "'");
    }
    // Skips the extra rows drawn above the band. They belong to another band, which may be writing
    // them at this moment.
    const auto* rows =
        static_cast<const Uint8*>(drawn->pixels) + static_cast<std::ptrdiff_t>(first - top) * drawn->pitch;
    if (SDL_ConvertPixels(std::min(size.x, drawn->w), std::min(last - first, drawn->h - (first - top)),
                          drawn->format->format, rows, drawn->pitch, kPixelFormat, bitmap.Row(first),
                          bitmap.Pitch()) != 0) {
        ThrowSdlError("Cannot draw the sprite '" + sprite.Name() + "'");
    }
}

void NineSlice(const Bitmap& source, glm::ivec2 border, Bitmap& sliced, WorkerThreads& workers) {
    const glm::ivec2 size = sliced.Size();
    const std::vector<Tap> columns = SliceTaps(source.Size().x, border.x, size.x);
    const std::vector<Tap> rows = SliceTaps(source.Size().y, border.y, size.y);
    // True when each column reads just itself, as when the width does not change; rows are then
    // copied whole.
    bool keepsColumns = true;
    for (int x = 0; x < size.x; ++x) {
        keepsColumns = keepsColumns && columns[x].first == x && columns[x].weight == 0;
    }
    workers.ForEach(BandsOf(size), [&](std::size_t band) {
        std::vector<Pixel> between(source.Size().x);
        const auto [first, last] = RowsOfBand(size, static_cast<int>(band));
        for (int y = first; y < last; ++y) {
            const Tap& row = rows[y];
            // Rows are mixed before columns, so a row is blended once at the source's width. The
            // buffer for it belongs to one band, which keeps threads apart.
            const Pixel* mixed = source.Row(row.first);
            if (row.weight != 0) {
                std::transform(
                    source.Row(row.first), source.Row(row.first + 1), source.Row(row.second), between.begin(),
                    [weight = row.weight](Pixel above, Pixel below) { return Mix(above, below, weight); });
                mixed = between.data();
            }
            if (keepsColumns) {
                std::copy_n(mixed, size.x, sliced.Row(y));
                continue;
            }
            std::transform(columns.begin(), columns.end(), sliced.Row(y), [mixed](const Tap& column) {
                return Mix(mixed[column.first], mixed[column.second], column.weight);
            });
        }
    });
}

void CutOut(Bitmap& target, const Bitmap& shape, glm::vec2 center) {
    // Keeps a far-off centre within the range of an `int`; at either limit the shape no longer
    // touches the target.
    const glm::vec2 corner = glm::clamp(center - glm::vec2(shape.Size()) / 2.0F, glm::vec2(-shape.Size()),
                                        glm::vec2(target.Size()));
    const glm::ivec2 origin = glm::floor(corner);
    const glm::vec2 shift = glm::fract(corner);
    const glm::ivec2 first = glm::max(-origin, 0);
    // A shape shifted by a fraction touches one pixel more. One 10 wide centred on 20.25 starts at
    // 15.25: target pixel 15 is covered by 0.75, so if the shape is opaque there an alpha of 200
    // becomes 50.
    const glm::ivec2 last = glm::min(shape.Size() + 1, target.Size() - origin);
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            const auto across = [&](int row) {
                return glm::mix(OpacityAt(shape, x, row), OpacityAt(shape, x - 1, row), shift.x);
            };
            const float kept = 1 - glm::mix(across(y), across(y - 1), shift.y);
            std::uint8_t& alpha = target.Row(origin.y + y)[origin.x + x].a;
            alpha = static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha) * kept));
        }
    }
}

void AddMargin(const Bitmap& source, Bitmap& framed) {
    const glm::ivec2 size = source.Size();
    // A length of 30 would become 32, a power of two, and so becomes 33. The extra pixel goes to
    // the right or the bottom.
    const auto framedLength = [](int length) { return length + (std::has_single_bit(length + 2U) ? 3 : 2); };
    framed.Reshape({framedLength(size.x), framedLength(size.y)});
    for (int y = 0; y < size.y; ++y) {
        Pixel* row = framed.Row(y + 1);
        std::copy_n(source.Row(y), size.x, row + 1);
        row[0] = Cleared(row[1]);
        std::fill(row + size.x + 1, framed.Row(y + 2), Cleared(row[size.x]));
    }
    // The side margins must be filled by now, since the rows above and below copy the corners from
    // them.
    std::transform(framed.Row(1), framed.Row(2), framed.Row(0), Cleared);
    for (int y = size.y + 1; y < framed.Size().y; ++y) {
        std::transform(framed.Row(y - 1), framed.Row(y), framed.Row(y), Cleared);
    }
}

} // namespace engine
