#include "engine/render/picture_cache.h"

#include <set>

#include <gtest/gtest.h>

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
    EXPECT_EQ(widths, std::set({5, 100}));
    EXPECT_TRUE(cache.HasBorrowed());

    EXPECT_EQ(widthAt(1.2F), 120);
    EXPECT_FALSE(cache.HasBorrowed());
}

TEST(BudgetCache, DropsTheLeastRecentlyUsedButNothingOfThisFrame) {
    BudgetCache<int> cache;
    const auto holds = [&](std::size_t key) { return cache.Find(key).first != cache.Find(key).second; };
    cache.Add(1, 0, 10);
    cache.Add(2, 0, 10);
    cache.EndFrame(0);
    ASSERT_TRUE(holds(1) && holds(2));

    cache.Use(cache.Find(1).first->second);
    cache.EndFrame(20);
    cache.Add(3, 0, 10);
    cache.EndFrame(20);
    EXPECT_TRUE(holds(1) && holds(3));
    EXPECT_FALSE(holds(2));
}

} // namespace
} // namespace engine
