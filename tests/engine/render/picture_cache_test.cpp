/*
 * Checks how sprites are rasterised and how their pictures are kept. A PictureCache works in
 * frames: BeginFrame, optionally Foresee and RasterizeForeseen, then ForSprite for each command,
 * and EndFrame. Beneath it, a RasterBatch collects work, runs it on worker threads and hands out
 * the bitmaps. Most checks make the same picture in two ways, such as ahead and on demand or in
 * bands and whole, and compare the pixels.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/rasterizer.h"
#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

TEST(PictureCache, ATweenBorrowsPicturesAndWhatRestsGetsAnExactOne) {
    Bitmap screen({540, 960});
    const SurfaceHandle surface = SurfaceOver(screen);
    const RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    PictureCache cache(*renderer);
    const SpriteCommand command{
        .sprite = std::make_shared<Sprite>("test", R"(<svg width="100" height="100"></svg>)"),
        .size = {100, 100}};
    // Plays one whole frame with the sprite at this scale, so successive calls look to the cache
    // like an animation.
    const auto widthAt = [&](float scale) {
        cache.BeginFrame(1);
        const int width = cache.ForSprite(command, {}, glm::vec2(scale)).picture.size.x;
        cache.EndFrame(screen.Size());
        return width;
    };

    std::set<int> widths;
    for (int percent = 5; percent <= 120; percent += 5) {
        widths.insert(widthAt(static_cast<float>(percent) / 100));
    }
    // Of 24 scales only two widths came back: 5, exact for the first frame, and 100, the sprite's
    // own width. The other frames borrowed one of these, scaled, instead of having a picture made
    // for each step.
    EXPECT_EQ(widths, std::set({5, 100}));
    EXPECT_TRUE(cache.HasBorrowed());

    // The loop ended at 1.2 as well, so the scale has now stayed the same for two frames. The
    // sprite counts as resting and gets a picture of its true width.
    EXPECT_EQ(widthAt(1.2F), 120);
    EXPECT_FALSE(cache.HasBorrowed());
}

/// What a cache made for a command, with the pixels of its texture.
struct Made {
    glm::ivec2 size{0, 0};
    glm::ivec2 resolution{0, 0};
    // Holds x, y, width and height, because an SDL_Rect has no comparison that the defaulted
    // operator could use.
    std::vector<int> core;
    bool exact = false;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Made&) const = default;
};

TEST(PictureCache, PicturesRasterisedTogetherAheadAreThoseMadeOneByOne) {
    Bitmap screen({540, 960});
    const SurfaceHandle surface = SurfaceOver(screen);
    const RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const auto svg = [](std::string_view content, std::string_view attributes = {}) {
        return std::make_shared<Sprite>(
            "test", fmt::format(R"(<svg width="40" height="40" {}>{}</svg>)", attributes, content));
    };
    const auto bar = svg(R"(<rect x="2" width="36" height="40" rx="8" fill="#c84"/>)");
    const auto framed = svg(R"(<rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" )"
                            R"(height="20" fill="#00f"/>)",
                            R"(data-border="10")");
    const auto hole = svg(R"(<circle cx="20" cy="20" r="18"/>)");
    // The cases keep only spans into this vector, so it has to outlive them and must not grow.
    const std::vector<Cutout> holes{{hole, {-30, 0}, {16, 16}}, {hole, {30, 0}, {16, 16}}};
    struct Case {
        SpriteCommand command;
        std::span<const Cutout> cutouts;
        float scale;
    };
    // Alike commands, and ones whose pictures or sources others of the frame make first.
    const std::vector<Case> cases{
        {{.sprite = bar, .size = {40, 40}}, {}, 1},
        {{.sprite = bar, .size = {40, 40}}, {}, 1},
        {{.sprite = bar, .size = {40, 40}}, {}, 0.8F},
        {{.sprite = bar, .size = {40, 40}, .fleeting = true}, {}, 1.7F},
        {{.sprite = bar, .size = {120, 40}}, holes, 1},
        {{.sprite = bar, .size = {120, 40}}, holes, 1.5F},
        {{.sprite = bar, .size = {120, 40}}, std::span(holes).first(1), 1},
        {{.sprite = framed, .size = {200, 60}}, {}, 1},
        {{.sprite = framed, .size = {300, 90}}, {}, 0.667F},
        {{.sprite = framed, .size = {10, 10}}, {}, 3},
    };
    const auto pixelsOf = [&](const Picture& picture) {
        // With blending on, clear parts would show what the picture before left on the screen.
        // Without it the copy carries the texture's own pixels, alpha included.
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_NONE);
        const SDL_Rect area{0, 0, picture.textureSize.x, picture.textureSize.y};
        SDL_RenderCopy(renderer.get(), picture.texture.get(), &area, &area);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < area.h; ++y) {
            for (int x = 0; x < area.w; ++x) {
                pixels.push_back(std::bit_cast<std::uint32_t>(screen.Row(y)[x]));
            }
        }
        return pixels;
    };
    const auto frames = [&](bool ahead) {
        // Each way starts with an empty cache, so neither can profit from pictures the other made.
        PictureCache cache(*renderer);
        std::vector<Made> made;
        // The second frame meets a cache already filled by the first, so found pictures are
        // compared as well as new ones.
        for (int frame = 0; frame < 2; ++frame) {
            cache.BeginFrame(1);
            for (const Case& one : cases) {
                if (ahead) {
                    cache.Foresee(one.command, one.cutouts, glm::vec2(one.scale));
                }
            }
            // When nothing was foreseen this has no work, and ForSprite below makes each picture
            // as it is asked for.
            cache.RasterizeForeseen();
            for (const Case& one : cases) {
                const auto found = cache.ForSprite(one.command, one.cutouts, glm::vec2(one.scale));
                const SDL_Rect& core = found.picture.core;
                made.push_back({found.picture.size,
                                found.picture.resolution,
                                {core.x, core.y, core.w, core.h},
                                found.exact,
                                pixelsOf(found.picture)});
            }
            cache.EndFrame(screen.Size());
        }
        return made;
    };

    const std::vector<Made> oneByOne = frames(false);
    const std::vector<Made> together = frames(true);
    ASSERT_EQ(together.size(), oneByOne.size());
    for (std::size_t i = 0; i < oneByOne.size(); ++i) {
        // Each way yields 20 results, ten for each frame, so result 13 is case 3 of frame 1,
        // counting from 0.
        SCOPED_TRACE(testing::Message() << "frame " << i / cases.size() << ", case " << i % cases.size());
        EXPECT_EQ(together[i].size, oneByOne[i].size);
        EXPECT_EQ(together[i].resolution, oneByOne[i].resolution);
        EXPECT_EQ(together[i].core, oneByOne[i].core);
        EXPECT_EQ(together[i].exact, oneByOne[i].exact);
        // Compared to a plain bool, so that a failure does not print every pixel.
        EXPECT_TRUE(together[i].pixels == oneByOne[i].pixels);
    }
}

TEST(RasterBatch, MakesEachRasterisationOnceForItsFirstTaker) {
    const Sprite square("square",
                        R"(<svg width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)");
    // The same drawing under another object and name: the batch must not hand it what was made for
    // square.
    const Sprite copy("copy", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)");
    // A Take that finds nothing becomes an empty list, which fails the comparison instead of
    // reading an empty optional.
    const auto pixelsOf = [](const std::optional<Bitmap>& bitmap) {
        return bitmap ? std::vector<Pixel>(bitmap->Row(0), bitmap->Row(bitmap->Size().y))
                      : std::vector<Pixel>();
    };
    WorkerThreads workers(4);
    RasterBatch batch;
    // The last argument changes how often the result can be had. Added twice with false, the 8 by
    // 8 bitmap can be taken twice; added twice with true, the 3 by 5 one is gone after the first
    // Take.
    batch.Add(1, square, {8, 8}, false);
    batch.Add(1, square, {8, 8}, false);
    batch.Add(2, square, {3, 5}, true);
    batch.Add(2, square, {3, 5}, true);
    batch.Run(workers);

    const auto made = pixelsOf(Rasterize(square, {8, 8}));
    EXPECT_EQ(pixelsOf(batch.Take(square, {8, 8})), made);
    EXPECT_EQ(pixelsOf(batch.Take(square, {8, 8})), made);
    EXPECT_FALSE(batch.Take(square, {8, 8}));
    EXPECT_FALSE(batch.Take(copy, {3, 5}));
    EXPECT_EQ(pixelsOf(batch.Take(square, {3, 5})), pixelsOf(Rasterize(square, {3, 5})));
    EXPECT_FALSE(batch.Take(square, {3, 5}));

    // Clearing also forgets the earlier requests; otherwise the single one added next would not
    // count as alone.
    batch.Clear();
    batch.Add(1, square, {8, 8}, false);
    batch.Run(workers);
    EXPECT_FALSE(batch.Take(square, {8, 8})) << "one alone is left to its taker";

    batch.Clear();
    const glm::ivec2 large{300, 320};
    // Guards the test itself: were this size made in one piece, the check below would say nothing
    // about bands.
    ASSERT_GT(BandsOf(large), 1);
    batch.Add(1, square, large, false);
    batch.Run(workers);
    EXPECT_EQ(pixelsOf(batch.Take(square, large)), pixelsOf(Rasterize(square, large)))
        << "but one large enough is shared out in bands";
}

TEST(Rasterizer, ALargeSpriteInBandsHasThePixelsOfItDrawnWhole) {
    // A clear row between every two stripes, so that some lies beside each seam, and edges that fall on whole
    // pixels: in a view box off the origin, stretched three times across and four times down.
    std::string stripes;
    // The loop variable is also the pixel row a stripe fills. At 4 pixels to a unit, counted from
    // -20, row 6 gives y = -18.5, which is 1.5 units or 6 pixels down. Its height of 0.25 is one
    // pixel, and row 7 stays clear. Each stripe has a colour of its own, so a band set down in the
    // wrong place is noticed.
    for (int row = 0; row < 320; row += 2) {
        stripes += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="0.25" fill="#{:06x}"/>)",
                               -10 + row % 7, -20 + row / 4.0, 60 + row % 11, (0x102030 * row) & 0xffffff);
    }
    const Sprite sprite("stripes",
                        R"(<svg width="100" height="80" viewBox="-10 -20 100 80">)" + stripes + "</svg>");
    const glm::ivec2 size{300, 320};
    ASSERT_GT(BandsOf(size), 1);

    // Asks for all rows at once and draws them with SDL_image directly, which gives a reference
    // that never went through the bands.
    const std::string svg = sprite.SvgOfRows(size, 0, size.y);
    const Handle<SDL_RWops, SDL_RWclose> reader(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const SurfaceHandle drawn(IMG_LoadSVG_RW(reader.get()));
    ASSERT_TRUE(drawn);
    Bitmap whole(size);
    // SDL_image chooses its own pixel format, so the reference is brought into that of Bitmap
    // before the two are compared.
    SDL_ConvertPixels(size.x, size.y, drawn->format->format, drawn->pixels, drawn->pitch, kPixelFormat,
                      whole.Row(0), whole.Pitch());

    const Bitmap banded = Rasterize(sprite, size);
    for (int y = 0; y < size.y; ++y) {
        ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y + 1), banded.Row(y))) << "row " << y;
    }
}

TEST(Rasterizer, ALargeNineSliceKeepsItsBordersInEveryBand) {
    Bitmap source({300, 200});
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Green is the row number, which stays below 256, so no two rows are alike and a row
            // taken from the wrong place is found.
            source.Row(y)[x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(x ^ y), 255};
        }
    }
    WorkerThreads workers(4);
    const auto sliced = [&](glm::ivec2 size) {
        Bitmap bitmap(size);
        NineSlice(source, {20, 30}, bitmap, workers);
        return bitmap;
    };
    const auto rowsAlike = [](const Bitmap& a, int rowOfA, const Bitmap& b, int rowOfB) {
        return std::equal(a.Row(rowOfA), a.Row(rowOfA + 1), b.Row(rowOfB));
    };

    const Bitmap same = sliced(source.Size());
    const Bitmap taller = sliced({300, 700});
    // The taller picture must have more bands than the one of the source's size, so that its
    // borders are tested with additional seams.
    ASSERT_GT(BandsOf(taller.Size()), BandsOf(same.Size()));
    for (int y = 0; y < 200; ++y) {
        ASSERT_TRUE(rowsAlike(same, y, source, y)) << "row " << y << " at its own size";
    }
    // The border is 30 rows high at the top and the bottom and must not be stretched. The bottom
    // is compared from the last row upwards: y = 0 pairs row 699 with row 199 of the source.
    for (int y = 0; y < 30; ++y) {
        ASSERT_TRUE(rowsAlike(taller, y, source, y)) << "top row " << y;
        ASSERT_TRUE(rowsAlike(taller, 699 - y, source, 199 - y)) << "bottom row " << y;
    }
    const Bitmap wider = sliced({900, 200});
    for (int y = 0; y < 200; ++y) {
        // Only the width grows, so every row keeps its place and its outer 20 pixels on each side
        // must be plain copies. The start of row y + 1 is the end of row y, and 20 back from there
        // its right border begins.
        ASSERT_TRUE(std::equal(source.Row(y), source.Row(y) + 20, wider.Row(y)) &&
                    std::equal(source.Row(y + 1) - 20, source.Row(y + 1), wider.Row(y + 1) - 20))
            << "row " << y << " stretched";
    }
}

TEST(BudgetCache, DropsTheLeastRecentlyUsedButNothingOfThisFrame) {
    BudgetCache<int> cache;
    // Find returns the two ends of a range, and equal ends mean that nothing is kept under the
    // key.
    const auto holds = [&](std::size_t key) { return cache.Find(key).first != cache.Find(key).second; };
    cache.Add(1, 0, 10);
    cache.Add(2, 0, 10);
    // The two entries weigh 20 against a budget of 0, yet both stay because they were added in
    // this frame.
    cache.EndFrame(0);
    ASSERT_TRUE(holds(1) && holds(2));

    cache.Use(cache.Find(1).first->second);
    cache.EndFrame(20);
    cache.Add(3, 0, 10);
    // Three entries of 10 exceed the budget of 20 by one. Entry 3 belongs to this frame and 1 was
    // used more recently than 2, so 2 has to go.
    cache.EndFrame(20);
    EXPECT_TRUE(holds(1) && holds(3));
    EXPECT_FALSE(holds(2));
}

} // namespace
} // namespace engine
