#include "engine/render/picture_cache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <boost/container_hash/hash.hpp>
#include <glm/common.hpp>

#include "engine/base/log.h"
#include "engine/render/fonts.h"
#include "engine/render/rasterizer.h"

namespace engine {
namespace {

/// With its margin, a picture fits the textures of any graphics card.
constexpr float kLargestSide = 4093;
constexpr float kFontStepsPerPixel = 8;

/// The budgets, in screens' worth of pixels.
constexpr std::size_t kPictureScreens = 4;
constexpr std::size_t kSourceScreens = 3;

/// Roughly what a driver keeps beside a texture's pixels.
constexpr std::size_t kTextureOverhead = 4096;

/// How far a borrowed picture may be magnified.
constexpr float kLargestMagnification = 1.5F;

template <class... Values>
std::size_t HashOf(const Values&... values) {
    std::size_t hash = 0;
    (boost::hash_combine(hash, values), ...);
    return hash;
}

glm::ivec2 WholePixels(glm::vec2 size) {
    // The bias keeps a half from rounding now up and now down with the float noise of a turning sprite.
    constexpr float kBias = 0.01F;
    return glm::clamp(glm::round(size + kBias), 1.0F, kLargestSide);
}

bool Covers(glm::vec2 resolution, glm::vec2 wanted) {
    return resolution.x >= wanted.x && resolution.y >= wanted.y;
}

/// The smallest picture that need not be magnified is best, and failing that the largest.
bool IsCloser(glm::ivec2 candidate, glm::ivec2 best, glm::ivec2 wanted) {
    if (Covers(candidate, wanted) != Covers(best, wanted)) {
        return Covers(candidate, wanted);
    }
    return (candidate.x * candidate.y < best.x * best.y) == Covers(best, wanted);
}

/// An opaque rectangle around the middle of a bitmap with a clear margin: as many rows as are opaque for
/// nearly the width of the middle one.
SDL_Rect CoreOf(const Bitmap& bitmap) {
    const glm::ivec2 middle = bitmap.Size() / 2;
    const auto opaqueColumns = [&](int y) {
        const auto isOpaque = [](Pixel pixel) { return pixel.a == 255; };
        const Pixel* row = bitmap.Row(y);
        const Pixel* first =
            std::find_if_not(std::reverse_iterator(row + middle.x), std::reverse_iterator(row), isOpaque)
                .base();
        return std::pair<int, int>(first - row,
                                   std::find_if_not(row + middle.x, bitmap.Row(y + 1), isOpaque) - row);
    };

    auto [left, right] = opaqueColumns(middle.y);
    if (left == right) {
        return {};
    }
    const int leastWidth = std::max(1, (right - left) * 15 / 16);
    std::array<int, 2> ends{middle.y, middle.y};
    for (const int step : {-1, 1}) {
        for (int& y = ends[step < 0 ? 0 : 1];; y += step) {
            const auto [first, last] = opaqueColumns(y + step);
            if (std::min(right, last) - std::max(left, first) < leastWidth) {
                break;
            }
            left = std::max(left, first);
            right = std::min(right, last);
        }
    }
    return {left, ends[0], right - left, ends[1] - ends[0] + 1};
}

/// The sizes of the rasterisations from which a sprite's picture of `size` is composed.
struct Composition {
    glm::vec2 density; ///< The picture's pixels to a design pixel.
    glm::ivec2 source; ///< Of the sprite itself: the picture's size, or that of its nine-slice source.
    glm::ivec2 border; ///< In the source's pixels; none when the sprite is not nine-sliced.

    glm::ivec2 CutoutSize(const Cutout& cutout) const { return WholePixels(cutout.size * density); }
};

Composition CompositionOf(const SpriteCommand& command, glm::ivec2 size) {
    const Sprite& sprite = *command.sprite;
    const glm::vec2 density = glm::vec2(size) / command.size;
    if (sprite.Border() <= 0) {
        return {density, size, {0, 0}};
    }
    // Where the borders do not fit, all of them shrink alike, so that round corners stay round. The scale is
    // rounded so that pictures of many sizes share one source.
    constexpr float kScaleSteps = 32;
    const float shrink = std::min(1.0F, std::min(command.size.x, command.size.y) / (2 * sprite.Border()));
    const glm::vec2 scale = glm::max(glm::round(density * shrink * kScaleSteps), 1.0F) / kScaleSteps;
    return {density, WholePixels(sprite.PixelSize() * scale), WholePixels(sprite.Border() * scale)};
}

std::size_t SourceKey(const Sprite& sprite, glm::ivec2 size) {
    return HashOf(sprite.Fingerprint(), size.x, size.y);
}

} // namespace

void PictureCache::BeginFrame(float usualDensity) {
    _usualDensity = usualDensity;
    _hasBorrowed = false;
    std::swap(_missed, _missedBefore);
    _missed.clear();
    _foreseenSubjects.clear();
}

void PictureCache::Foresee(const SpriteCommand& command, std::span<const Cutout> cutouts, glm::vec2 density) {
    const Request request = RequestFor(command, cutouts, density);
    // Once a picture of a subject is made, the next request for that subject sees it, and what it chooses is
    // known only then.
    if (std::ranges::find(_foreseenSubjects, request.subject) != _foreseenSubjects.end()) {
        return;
    }
    const Choice choice = Choose(request);
    if (choice.found != nullptr) {
        return;
    }
    _foreseenSubjects.push_back(request.subject);
    const Composition composition = CompositionOf(command, choice.resolution);
    ForeseeRaster(*command.sprite, composition.source, command.sprite->Border() > 0);
    for (const Cutout& cutout : cutouts) {
        ForeseeRaster(*cutout.shape, composition.CutoutSize(cutout), true);
    }
}

PictureCache::Found PictureCache::ForSprite(const SpriteCommand& command, std::span<const Cutout> cutouts,
                                            glm::vec2 density) {
    const Request request = RequestFor(command, cutouts, density);
    const Picture& picture =
        Obtain(request, [&](glm::ivec2 size) -> const Bitmap& { return Compose(command, cutouts, size); });
    const bool exact =
        picture.size == WholePixels(request.wanted) && Covers(glm::vec2(kLargestSide), request.wanted);
    return {picture, command.size, exact && !command.fleeting};
}

PictureCache::Found PictureCache::ForText(const TextCommand& command, std::string_view text,
                                          glm::vec2 density) {
    const float steps = command.fontSize * kFontStepsPerPixel;
    const Request request{HashOf(text, command.alignment), glm::vec2(steps * std::max(density.x, density.y)),
                          glm::vec2(steps * _usualDensity), false};
    const Picture& picture = Obtain(request, [&](glm::ivec2 resolution) {
        return Fonts::Instance().Render(text, static_cast<float>(resolution.x) / kFontStepsPerPixel,
                                        command.alignment);
    });
    return {picture, glm::vec2(picture.size) * steps / glm::vec2(picture.resolution),
            picture.resolution == WholePixels(steps * density)};
}

void PictureCache::EndFrame(glm::ivec2 screenSize) {
    const std::size_t screenBytes = sizeof(Pixel) * screenSize.x * screenSize.y;
    _pictures.EndFrame(kPictureScreens * screenBytes);
    _sources.EndFrame(kSourceScreens * screenBytes);
    _foreseen.Clear();
}

PictureCache::Request PictureCache::RequestFor(const SpriteCommand& command, std::span<const Cutout> cutouts,
                                               glm::vec2 density) const {
    std::size_t subject = command.sprite->Fingerprint();
    if (command.sprite->Border() > 0 || !cutouts.empty()) {
        subject = HashOf(subject, command.size.x, command.size.y);
    }
    for (const Cutout& cutout : cutouts) {
        subject = HashOf(subject, cutout.shape->Fingerprint(), cutout.center.x, cutout.center.y,
                         cutout.size.x, cutout.size.y);
    }
    return {subject, command.size * density, command.size * _usualDensity, command.fleeting};
}

/// Changes nothing, so that `Foresee` can ask too.
PictureCache::Choice PictureCache::Choose(const Request& request) {
    const glm::ivec2 wanted = WholePixels(request.wanted);
    const glm::ivec2 usual = WholePixels(request.usual);
    BudgetCache<Picture>::Entry* closest = nullptr;
    for (auto [entry, end] = _pictures.Find(request.subject); entry != end; ++entry) {
        const Picture& picture = entry->second.value;
        if (picture.resolution == wanted || !picture.texture) {
            return {.found = &entry->second};
        }
        if (closest == nullptr || IsCloser(picture.resolution, closest->value.resolution, wanted)) {
            closest = &entry->second;
        }
    }

    Choice choice{.borrows = !request.fleeting};
    if (!request.fleeting) {
        if (closest == nullptr) {
            return {.resolution = wanted};
        }
        // Missed in the last frame as well, it is at rest.
        constexpr float kStepsPerPixel = 64;
        const glm::vec2 steps = glm::round(request.wanted * kStepsPerPixel);
        choice.miss = HashOf(request.subject, steps.x, steps.y);
        if (std::ranges::find(_missedBefore, *choice.miss) != _missedBefore.end()) {
            return {.resolution = wanted, .miss = choice.miss};
        }
    }
    if (closest != nullptr) {
        const glm::vec2 resolution = closest->value.resolution;
        if (Covers(resolution, wanted) ||
            (Covers(resolution, usual) && Covers(resolution * kLargestMagnification, wanted))) {
            choice.found = closest;
            return choice;
        }
    }
    // What grows mostly ends at its usual size.
    choice.resolution = glm::max(wanted, usual);
    return choice;
}

template <class Make>
const Picture& PictureCache::Obtain(const Request& request, Make make) {
    const Choice choice = Choose(request);
    if (choice.miss) {
        _missed.push_back(*choice.miss);
    }
    _hasBorrowed = _hasBorrowed || choice.borrows;
    if (choice.found != nullptr) {
        return _pictures.Use(*choice.found);
    }
    try {
        return Upload(request.subject, choice.resolution, make(choice.resolution));
    } catch (const std::exception& error) {
        // The failure is kept too, so that it is logged once and not in every frame.
        LogError("{}", error.what());
        return _pictures.Add(request.subject, {.resolution = choice.resolution}, kTextureOverhead);
    }
}

void PictureCache::ForeseeRaster(const Sprite& sprite, glm::ivec2 size, bool isSource) {
    const std::size_t key = SourceKey(sprite, size);
    if (const auto [entry, end] = _sources.Find(key); !isSource || entry == end) {
        _foreseen.Add(key, sprite, size, isSource);
    }
}

const Picture& PictureCache::Upload(std::size_t subject, glm::ivec2 resolution, const Bitmap& bitmap) {
    AddMargin(bitmap, _framed);
    TextureHandle texture(Checked(SDL_CreateTexture(&_renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                                    _framed.Size().x, _framed.Size().y),
                                  "Cannot create a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, _framed.Row(0), _framed.Pitch());
    return _pictures.Add(subject,
                         {std::move(texture), _framed.Size(), bitmap.Size(), resolution, CoreOf(_framed)},
                         _framed.Bytes() + kTextureOverhead);
}

const Bitmap& PictureCache::Compose(const SpriteCommand& command, std::span<const Cutout> cutouts,
                                    glm::ivec2 size) {
    const Sprite& sprite = *command.sprite;
    const Composition composition = CompositionOf(command, size);
    Bitmap& bitmap = sprite.Border() > 0 ? _sliced : _plain;
    if (sprite.Border() > 0) {
        bitmap.Reshape(size);
        NineSlice(Source(sprite, composition.source), composition.border, bitmap, _workers);
    } else {
        bitmap = Rasterized(sprite, composition.source);
    }
    for (const Cutout& cutout : cutouts) {
        const glm::vec2 center =
            glm::vec2(size) / 2.0F + cutout.center * composition.density * glm::vec2(1, -1);
        CutOut(bitmap, Source(*cutout.shape, composition.CutoutSize(cutout)), center);
    }
    return bitmap;
}

const Bitmap& PictureCache::Source(const Sprite& sprite, glm::ivec2 size) {
    const std::size_t key = SourceKey(sprite, size);
    if (const auto [entry, end] = _sources.Find(key); entry != end) {
        return _sources.Use(entry->second);
    }
    Bitmap bitmap = Rasterized(sprite, size);
    const std::size_t bytes = bitmap.Bytes();
    return _sources.Add(key, std::move(bitmap), bytes);
}

Bitmap PictureCache::Rasterized(const Sprite& sprite, glm::ivec2 size) {
    std::optional<Bitmap> foreseen = _foreseen.Take(sprite, size);
    return foreseen ? std::move(*foreseen) : Rasterize(sprite, size);
}

} // namespace engine
