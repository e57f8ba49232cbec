/*
 * Draws small scenes and checks the colours at chosen points, or compares whole pictures. Sprites
 * come from inline SVG, the fixture supplies the camera, and Seen turns world points into pixels
 * of a snapshot. Two tests drive a Painter over a lasting target instead, to show that repainting
 * leaves the right picture. The last ones count the frames a display is given and list the SVG
 * texts a Sprite refuses.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/snapshot.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"
#include "support/virtual_desktop.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kGround = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;

// The attributes go into the svg tag itself, which is how a test sets data-border. At 40 pixels to
// a world unit, a sprite made here is one unit wide unless given a size.
SharedSprite Svg(std::string_view content, std::string_view attributes = {}) {
    return std::make_shared<Sprite>(
        "test", fmt::format(R"(<svg width="40" height="40" {}>{}</svg>)", attributes, content));
}

/// One world unit of a colour.
SharedSprite Square(std::uint32_t rgb) {
    return Svg(fmt::format(R"(<rect width="40" height="40" fill="#{:06x}"/>)", rgb));
}

// Packs the channels in the order of the constants above and leaves alpha out.
std::uint32_t RgbOf(Pixel pixel) {
    return pixel.r << 16U | pixel.g << 8U | pixel.b;
}

class Drawing : public testing::Test, public support::TestEngine {
protected:
    Drawing() { Spawn<Camera>().background = Color::Hex(kGround); }

    /// The colours at world points.
    static std::vector<std::uint32_t> Seen(const std::vector<glm::vec2>& points) {
        // All points are read from this one snapshot, so they belong to the same frame.
        const Bitmap picture = TakeSnapshot();
        std::vector<std::uint32_t> colors;
        for (const glm::vec2 point : points) {
            const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
            colors.push_back(RgbOf(picture.Row(pixel.y)[pixel.x]));
        }
        return colors;
    }
};

using testing::ElementsAre;

TEST_F(Drawing, SortingOrderDecidesWhatIsInFrontAndThenTheHierarchy) {
    auto& red = Spawn<SpriteRenderer>(Square(kRed));
    auto& blue = Spawn<SpriteRenderer>(Square(kBlue));
    red.Owner().AddChild("Child").AddComponent<SpriteRenderer>(Square(kGreen));
    // In the hierarchy red comes first, then its child green, then blue, so with equal sorting
    // orders blue is drawn last.
    EXPECT_THAT(Seen({{0, 0}}), ElementsAre(kBlue));

    blue.Owner().SetActive(false);
    // If the time of enabling decided, red would now cover its child. The hierarchy does, so green
    // stays in front until red gets a higher sorting order.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_THAT(Seen({{0, 0}}), ElementsAre(kGreen));

    red.SetSortingOrder(1);
    EXPECT_THAT(Seen({{0, 0}}), ElementsAre(kRed));
}

TEST_F(Drawing, ANineSlicedSpriteKeepsItsBorderCrispAtAnyScreenSize) {
    const auto framed = Svg(
        R"(<rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/>)",
        R"(data-border="10")");
    Spawn<SpriteRenderer>(framed).size = glm::vec2(8, 2);

    for (const glm::ivec2 screen : {glm::ivec2(540, 960), {1080, 1920}, {1000, 480}}) {
        Screen::Instance().SetSize(screen);
        // Half a pixel in world units, so that each point falls in the pixel just inside or
        // outside an edge. A size of 8 by 2 puts the outer edges at 4 and 1, and a border of 10
        // out of 40 pixels is 0.25 units, so the inner edges lie at 3.75 and 0.75.
        const float half = 0.5F / Camera::Main()->PixelsPerUnit();
        EXPECT_THAT(
            Seen({{4 + half, 0}, {4 - half, 0}, {3.75F + half, 0}, {3.75F - half, 0}, {0, 0.75F + half}}),
            ElementsAre(kGround, kRed, kRed, kBlue, kRed))
            << screen.x;
    }
}

TEST_F(Drawing, AMaskCutsOnlyItsOwnSpriteAndItsShadowHoweverThatIsTurned) {
    // Its sorting order lies within the mask's range of 0 to 2, but it is not under the mask root,
    // so it must show through the hole uncut.
    Spawn<SpriteRenderer>(Square(kBlue), 1).size = glm::vec2(8, 8);
    auto& bar = Spawn<SpriteRenderer>(Square(kRed), 2);
    bar.size = glm::vec2(6, 2);
    bar.maskRoot = bar.Owner();
    bar.shadow = DropShadow{.offset = {0.2F, 0}, .opacity = 1};
    auto& mask = bar.Owner().AddChild("Hole", {2, 0}).AddComponent<SpriteMask>();
    mask.sprite = Square(kGreen);
    mask.backSortingOrder = 0;
    mask.frontSortingOrder = 2;

    bar.Owner().SetLocalScale({-1, 1});
    bar.Owner().SetLocalRotation(90);
    // Mirroring moves the hole from (2, 0) to (-2, 0) and the turn takes it to (0, -2), where it
    // spans x from -0.5 to 0.5. The shadow's hole lies 0.2 further right, from -0.3 to 0.7. At 0.1
    // both are open and blue shows; at -0.4 the black shadow fills the bar's hole. The offset
    // itself is not turned: 1.1 is just past the bar's edge at 1.
    EXPECT_THAT(Seen({{0.1F, -2}, {-0.4F, -2}, {0, 2}, {1.1F, 0}}), ElementsAre(kBlue, 0, kRed, 0));

    // The range now ends below the bar's order of 2, so the bar is whole again.
    mask.frontSortingOrder = 1;
    EXPECT_THAT(Seen({{0.1F, -2}}), ElementsAre(kRed));
}

TEST_F(Drawing, ATurnedSpriteHasSoftEdgesWithoutADarkFringe) {
    Spawn<SpriteRenderer>(Svg(R"(<path d="M0 0H20A20 20 0 0 1 20 40H0Z" fill="#f00"/>)"))
        .Owner()
        .SetLocalRotation(20);
    const Bitmap picture = TakeSnapshot();

    const std::span pixels(picture.Row(0), picture.Row(picture.Size().y));
    // Red over white keeps r at 255 however much of a pixel is covered, and only g varies. Values
    // of g in between therefore count the soft edge pixels, while a low r would be a dark fringe.
    EXPECT_GT(std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.g > 30 && pixel.g < 225; }), 60);
    EXPECT_GE(std::ranges::min(pixels, {}, &Pixel::r).r, 245);
}

TEST_F(Drawing, AnOpaqueSpriteHidesJustWhatLiesBehindIt) {
    const auto halves =
        Svg(R"(<rect width="40" height="40" fill="#f00"/><rect width="20" height="40" fill="#0f0"/>)");
    auto& behind = Spawn<SpriteRenderer>(halves);
    behind.size = glm::vec2(10, 10);
    behind.flipX = true;
    auto& cover = Spawn<SpriteRenderer>(Svg(R"(<rect width="40" height="40" rx="10" fill="#00f"/>)"));
    cover.size = glm::vec2(4, 4);
    cover.Owner().SetPosition({2, 1});

    // Flipped, the back sprite is red left of x = 0 and green right of it. The cover spans x from
    // 0 to 4 and y from -1 to 3. The point (3.95, 2.95) is inside that box but outside its rounded
    // corner, so the back sprite must still be drawn there.
    EXPECT_THAT(Seen({{2, 1}, {2, 2.95F}, {3.95F, 2.95F}, {4.05F, 1}, {-0.05F, 1}, {-2, 1}, {2, -1.05F}}),
                ElementsAre(kBlue, kBlue, kGreen, kGreen, kRed, kRed, kGreen));
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesThePictureOfAFreshStart) {
    Bitmap screen(Screen::Instance().Size());
    const SurfaceHandle surface = SurfaceOver(screen);
    const RendererHandle target(SDL_CreateSoftwareRenderer(surface.get()));
    Painter painter(*target);

    Spawn<SpriteRenderer>(Square(kBlue)).size = glm::vec2(6, 6);
    GameObject& moved = Spawn<SpriteRenderer>(Square(kRed)).Owner();
    auto& other = Spawn<SpriteRenderer>(Square(kGreen));
    other.Owner().SetPosition({0.5F, 0});
    // Each change works on the scene the earlier ones left, so their order matters. The first two
    // change nothing: one is the first paint, the other a repeat of the same frame.
    const std::function<void()> changes[] = {
        [] {},
        [] {},
        [&] { moved.SetLocalRotation(30); },
        [&] { other.SetSortingOrder(-1); },
        [&] {
            moved.SetPosition({3, 3});
        },
        [&] { other.SetSortingOrder(1); },
        [&] { other.color.a = 0.5F; },
        [&] { moved.SetActive(false); },
        [&] { Camera::Main()->background = Color::Hex(kRed); },
        [&] { moved.SetActive(true); },
    };
    DrawList list;
    for (const auto& change : changes) {
        change();
        Renderer::Instance().Collect(list);
        painter.Paint(list);
        // SDL may hold drawing commands back, and without the flush the bitmap could still show
        // the frame before.
        SDL_RenderFlush(target.get());
        EXPECT_TRUE(std::equal(screen.Row(0), screen.Row(screen.Size().y), TakeSnapshot().Row(0)))
            << &change - changes;
    }
}

TEST_F(Drawing, OnOpenGlAFrameThatIsPaintedAgainStaysTheSame) {
    const support::VirtualDesktop desktop;
    // The display and the driver hint are read when the window and the renderer are made, so both
    // are set first.
    setenv("DISPLAY", desktop.Name().c_str(), 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    Bitmap screen(Screen::Instance().Size());
    const Handle<SDL_Window, SDL_DestroyWindow> window(
        Checked(SDL_CreateWindow("", 0, 0, screen.Size().x, screen.Size().y, 0), "No window"));
    const RendererHandle target(Checked(SDL_CreateRenderer(window.get(), -1, 0), "No renderer"));
    Painter painter(*target);

    Spawn<SpriteRenderer>(Square(kRed)).Owner().SetLocalRotation(30);
    Spawn<SpriteRenderer>(Square(kGreen)).Owner().SetPosition({3, 0});
    DrawList list;
    Renderer::Instance().Collect(list);
    for (int frame = 0; frame < 4; ++frame) {
        // The list is the same each time, and still every read-back must show the complete
        // picture, with the square in the middle and bare ground a quarter of the way down.
        painter.Paint(list);
        SDL_RenderReadPixels(target.get(), nullptr, kPixelFormat, screen.Row(0), screen.Pitch());
        const glm::ivec2 middle = screen.Size() / 2;
        EXPECT_EQ(RgbOf(screen.Row(middle.y)[middle.x]), kRed) << frame;
        EXPECT_EQ(RgbOf(screen.Row(middle.y / 2)[middle.x]), kGround) << frame;
    }
}

TEST_F(Drawing, AParticleBurstIsDrawnForItsLifetime) {
    auto& effect = Spawn<ParticleSystem>(
        std::vector<Burst>{{.sprite = Square(kRed), .direction = {90, 90}, .speed = {200, 200}}});
    effect.Play();
    RunFor(0.5s);
    // A speed of 200 for 0.5 seconds is 100 pixels, and at 40 to a unit that is 2.5 units straight
    // up.
    EXPECT_THAT(Seen({{0, 0}, {0, 2.5F}}), ElementsAre(kGround, kRed));

    RunFor(0.6s);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Drawing, OnlyAFrameThatDiffersIsShown) {
    struct Counter : Display {
        void Show(const DrawList& /*frame*/) override { ++shown; }
        bool IsStale() const override { return stale; }
        int shown = 0;
        bool stale = false;
    };
    auto owned = std::make_unique<Counter>();
    // The renderer takes ownership below, so this reference is the way to the counter, valid while
    // the renderer lives.
    Counter& display = *owned;
    Renderer renderer(std::move(owned));
    // Offers two frames and returns how many were shown, setting the count back to zero for the
    // next call.
    const auto framesShown = [&] {
        for (int frame = 0; frame < 2; ++frame) {
            if (renderer.CollectFrame()) {
                renderer.ShowFrame();
            }
        }
        return std::exchange(display.shown, 0);
    };

    EXPECT_EQ(framesShown(), 1);
    EXPECT_EQ(framesShown(), 0);
    Screen::Instance().SetSize({600, 960});
    EXPECT_EQ(framesShown(), 1);
    display.stale = true;
    // A stale display is given both frames though nothing in them has changed.
    EXPECT_EQ(framesShown(), 2);
}

TEST(SpriteAsset, OneWithoutAUsableSizeOrViewBoxIsRefusedByName) {
    // Among the less obvious ones, stroke-width must not pass for a width, and a view box needs
    // exactly four numbers with a positive height.
    for (const char* svg :
         {"", "<svg", R"(<svg stroke-width="4" height="4">)", R"(<svg width="-4" height="4">)",
          R"(<svg width="1e9" height="4">)", R"(<svg width="nan" height="4">)",
          R"(<svg width="4" height="4" viewBox="0 0 4">)", R"(<svg width="4" height="4" viewBox="0 0 4 -4">)",
          R"(<svg width="4" height="4" viewBox="0 0 4 4 4">)"}) {
        EXPECT_THAT([&] { return Sprite("odd", svg); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("'odd'")))
            << svg;
    }
}

} // namespace
} // namespace engine
