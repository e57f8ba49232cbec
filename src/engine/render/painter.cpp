/*
 * Turns a draw list into quads in screen pixels and draws them with SDL. LayOut prepares the
 * pictures, builds the quads and sets the texture filters; Paint then compares the quads with the
 * former frame's and draws either the part that changed, by way of the kept frame, or the whole
 * screen. The quads point at pictures in the cache, so the cache's frame ends only after drawing.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// The lengths of the axes are the scale on screen, whatever the turn: an x axis of (3, 4) gives 5.
glm::vec2 DensityOf(const Affine& toScreen) {
    return {glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)};
}

// Mirrored and half-turned placements count as upright too. The tolerance is relative: over 1000
// pixels an edge may stray by 0.1.
bool IsUpright(const Affine& toScreen) {
    constexpr float kSlope = 1e-4F;
    return std::abs(toScreen.xAxis.y) <= kSlope * std::abs(toScreen.xAxis.x) &&
           std::abs(toScreen.yAxis.x) <= kSlope * std::abs(toScreen.yAxis.y);
}

// Halves go up on both sides of zero, so -0.5 gives 0, where std::round would give -1. Edges thus
// round alike wherever they lie.
glm::vec2 NearestPixel(glm::vec2 point) {
    return glm::floor(point + 0.5F);
}

/// Clockwise from the area's top left.
std::array<glm::vec2, 4> CornersOf(const SDL_Rect& area) {
    return {{{area.x, area.y},
             {area.x + area.w, area.y},
             {area.x + area.w, area.y + area.h},
             {area.x, area.y + area.h}}};
}

SDL_Color BytesOf(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetFilter(SDL_Texture& texture, SDL_ScaleMode filter) {
    // Starting from the wanted filter means that a failed query leaves the texture alone.
    SDL_ScaleMode current = filter;
    SDL_GetTextureScaleMode(&texture, &current);
    if (current != filter) {
        SDL_SetTextureScaleMode(&texture, filter);
        // That binds the texture in OpenGL, unknown to SDL, which would then draw it in place of the one that
        // it believes to be bound. Other renderers ignore the call.
        SDL_GL_UnbindTexture(&texture);
    }
}

} // namespace

Painter::Painter(SDL_Renderer& renderer) : _renderer(renderer), _pictures(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::Paint(const DrawList& list) {
    // The difference between quads says nothing of the background or the screen's size, so a
    // change in either repaints everything and drops the kept frame.
    const bool isSameGround =
        list.screenSize == glm::ivec2(_screen.w, _screen.h) && list.background == _background;
    if (!isSameGround) {
        _screen = {0, 0, list.screenSize.x, list.screenSize.y};
        _background = list.background;
        _keptFrame.reset();
    }
    LayOut(list);

    // Copying the kept frame to the screen costs about as much as drawing a third of the screen.
    const SDL_Rect change = isSameGround ? _quads.DifferenceFrom(_formerQuads) : _screen;
    // The changed part and that third must together cost less than the whole, so the part has to
    // stay below two thirds: on 1200 by 900, below 720,000 pixels. A change of the full screen
    // never qualifies.
    const bool isSmall = 3 * change.w * change.h < 2 * _screen.w * _screen.h;
    // The call still reads the flag as the former frame left it. Painting straight to the screen
    // leaves the kept frame out of date, hence false.
    _isKeptFrameCurrent = isSmall && PaintThroughKeptFrame(change);
    if (!_isKeptFrameCurrent) {
        PaintWithin(_screen);
    }
    _pictures.EndFrame(list.screenSize);
}

void Painter::ForgetTextures() {
    _pictures.Clear();
    // An empty screen makes the next Paint take the ground for a new one. It then drops the kept
    // frame and skips the comparison with former quads, whose pictures are gone.
    _screen = {};
}

void Painter::LayOut(const DrawList& list) {
    _pictures.BeginFrame(list.worldToScreen.xAxis.x / kPixelsPerUnit);
    std::swap(_quads, _formerQuads);
    _quads.Begin(list.screenSize);
    // A pass of its own, ahead of the one that adds quads, so that the rasterisations are known
    // together before any picture is asked for.
    for (const DrawCommand& command : list.Commands()) {
        if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
            _pictures.Foresee(*sprite, list.CutoutsOf(*sprite),
                              DensityOf(list.worldToScreen * sprite->placement));
        }
    }
    _pictures.RasterizeForeseen();
    for (const DrawCommand& command : list.Commands()) {
        std::visit([&](const auto& one) { Add(list, one); }, command);
    }
    ChooseFilters();
}

/// Answers false when the renderer cannot draw into a texture.
bool Painter::PaintThroughKeptFrame(SDL_Rect change) {
    if (!_keptFrame) {
        _keptFrame.reset(
            SDL_CreateTexture(&_renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, _screen.w, _screen.h));
    }
    // A frame that was painted past the texture left it stale, so all of it is redrawn once before
    // parts will do.
    if (!_isKeptFrameCurrent) {
        change = _screen;
    }
    if (!_keptFrame || SDL_SetRenderTarget(&_renderer, _keptFrame.get()) != 0) {
        return false;
    }
    // Without the clip, a translucent quad reaching beyond the part would blend a second time over
    // the kept pixels there. It is set after the target because SDL switches the clip along with
    // the target.
    SDL_RenderSetClipRect(&_renderer, &change);
    PaintWithin(change);
    SDL_SetRenderTarget(&_renderer, nullptr);
    SDL_RenderCopy(&_renderer, _keptFrame.get(), nullptr, &_screen);
    return true;
}

void Painter::PaintWithin(const SDL_Rect& part) {
    if (!_quads.FillsScreen()) {
        Draw({.area = part, .color = _background.WithAlpha(1), .opaque = true});
    }
    for (const Quad& quad : _quads.Quads()) {
        if (const SDL_Rect reach = quad.Reach(); SDL_HasIntersection(&reach, &part) == SDL_TRUE) {
            Draw(quad);
        }
    }
}

void Painter::Add(const DrawList& list, const SpriteCommand& command) {
    const Affine placement = list.worldToScreen * command.placement;
    const auto found = _pictures.ForSprite(command, list.CutoutsOf(command), DensityOf(placement));
    // The origin is the sprite's middle and y points up: an extent of 40 by 20 has its top left at
    // (-20, 10).
    AddPicture(found, placement, found.extent * glm::vec2(-0.5F, 0.5F), command.tint, command.fill);
}

void Painter::Add(const DrawList& list, const RectangleCommand& command) {
    // Takes the unit square to the rectangle around its origin: for a size of 40 by 20, (0, 0)
    // goes to (-20, -10) and (1, 1) to (20, 10).
    const Affine toScreen = list.worldToScreen * command.placement *
                            Affine{{command.size.x, 0}, {0, command.size.y}, -command.size / 2.0F};
    if (!IsUpright(toScreen)) {
        _quads.Add({.area = {0, 0, 1, 1}, .toScreen = toScreen, .color = command.color});
        return;
    }
    const auto onScreen = [&](glm::vec2 corner) -> glm::ivec2 {
        // Corners are rounded, not sizes, so that rectangles sharing an edge meet without a gap or
        // an overlap.
        return glm::clamp(NearestPixel(toScreen.Point(corner)), glm::vec2(0), glm::vec2(list.screenSize));
    };
    // The axes may run either way on screen, so neither corner is known to be the top left.
    const glm::ivec2 corner = glm::min(onScreen({0, 0}), onScreen({1, 1}));
    const glm::ivec2 size = glm::abs(onScreen({1, 1}) - onScreen({0, 0}));
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    _quads.Add({.area = area, .color = command.color, .aligned = true}, area);
}

void Painter::Add(const DrawList& list, const TextCommand& command) {
    const Affine placement = list.worldToScreen * command.placement;
    const auto found = _pictures.ForText(command, list.TextOf(command), DensityOf(placement));
    const float anchor = command.alignment == TextAlignment::Left     ? 0
                         : command.alignment == TextAlignment::Center ? 0.5F
                                                                      : 1;
    AddPicture(found, placement, found.extent * glm::vec2(-anchor, 0.5F), command.color, 1);
}

void Painter::AddPicture(const PictureCache::Found& found, const Affine& placement, glm::vec2 topLeft,
                         Color tint, float fill) {
    const Picture& picture = found.picture;
    // A picture that could not be made stays in the cache without a texture.
    if (!picture.texture) {
        return;
    }
    // The size of a texture pixel in design pixels, negative in y because rows run down: 200 by
    // 100 pixels for an extent of 100 by 50 give (0.5, -0.5).
    const glm::vec2 texel = found.extent / glm::vec2(picture.size) * glm::vec2(1, -1);
    // The area takes in the clear margin of one pixel on each side, which smooths the edges of a
    // turned picture. Moving the origin back by a texel puts texture pixel (1, 1), the picture's
    // first, at topLeft.
    Quad quad{.picture = &picture,
              .area = {0, 0, picture.size.x + 2, picture.size.y + 2},
              .toScreen = placement * Affine{{texel.x, 0}, {0, texel.y}, topLeft - texel},
              .color = tint};
    if (found.exact && IsUpright(placement)) {
        // Pixel for pixel, which is crisp and needs no margin.
        const glm::vec2 direction = glm::sign(glm::vec2(quad.toScreen.xAxis.x, quad.toScreen.yAxis.y));
        // In texture pixels, margin included. For a picture of 10 by 6 this is (6, 4); if it falls
        // on (100.3, 50.2), the origin rounds to (94, 46) and the picture covers x from 95 to 105.
        const glm::vec2 middle = glm::vec2(picture.size) / 2.0F + 1.0F;
        quad.toScreen = {{direction.x, 0},
                         {0, direction.y},
                         NearestPixel(quad.toScreen.Point(middle) - middle * direction)};
        quad.area = {1, 1, picture.size.x, picture.size.y};
        quad.aligned = true;
    }
    if (fill < 1) {
        // Cuts from the right, at the same column with or without the margin. Half of 200 pixels
        // ends at column 101: a width of 101 from 0, or of 100 from 1.
        quad.area.w =
            1 - quad.area.x + static_cast<int>(std::lround(static_cast<float>(picture.size.x) * fill));
    }
    _quads.Add(quad, picture.core);
}

// Smoothing is slow, and of no use to aligned quads. A texture has one filter for all of a frame's quads.
void Painter::ChooseFilters() const {
    // Unaligned quads come last, so a texture used in both ways ends up smoothed.
    for (const bool aligned : {true, false}) {
        for (const Quad& quad : _quads.Quads()) {
            if (quad.picture != nullptr && quad.aligned == aligned) {
                SetFilter(*quad.picture->texture, aligned ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            }
        }
    }
}

void Painter::Draw(const Quad& quad) {
    SDL_BlendMode blending = quad.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    glm::vec2 textureSize{1, 1};
    if (quad.picture != nullptr) {
        texture = quad.picture->texture.get();
        textureSize = quad.picture->textureSize;
        // A software driver stalls to compile each new combination of filter and blending; three will do.
        SDL_ScaleMode filter = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(texture, &filter);
        // The filter is the texture's, which another quad may have set to linear. The three pairs
        // are nearest with either blending, and linear with blending only.
        blending = filter == SDL_ScaleModeNearest ? blending : SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(texture, blending);
        if (_isSoftware) {
            DrawInSoftware(quad);
            return;
        }
    } else {
        SDL_SetRenderDrawBlendMode(&_renderer, blending);
    }

    std::array<SDL_Vertex, 4> vertices{};
    std::ranges::transform(CornersOf(quad.area), vertices.begin(),
                           [&, color = BytesOf(quad.color)](glm::vec2 corner) {
                               const glm::vec2 position = quad.toScreen.Point(corner);
                               const glm::vec2 source = corner / textureSize;
                               return SDL_Vertex{{position.x, position.y}, color, {source.x, source.y}};
                           });
    // Two triangles that share the diagonal from corner 0 to corner 2.
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&_renderer, texture, vertices.data(), vertices.size(), kTriangles.data(),
                       kTriangles.size());
}

// SDL's software triangles are not filtered, but its turned rectangles are.
void Painter::DrawInSoftware(const Quad& quad) {
    SDL_Texture* texture = quad.picture->texture.get();
    const SDL_Color color = BytesOf(quad.color);
    // Set for each quad, since quads with different tints can share a texture.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);

    const glm::vec2 areaSize(quad.area.w, quad.area.h);
    const glm::vec2 center = quad.toScreen.Point(glm::vec2(quad.area.x, quad.area.y) + areaSize / 2.0F);
    const glm::vec2 size = NearestPixel(areaSize * DensityOf(quad.toScreen));
    const glm::vec2 corner = NearestPixel(center - size / 2.0F);
    const SDL_FRect target{corner.x, corner.y, size.x, size.y};
    // SDL turns clockwise about the target's middle. A y axis of (0, 1) gives 0 degrees and (-1,
    // 0) gives 90. Mirroring x leaves this axis as it is, so the flip below accounts for it
    // separately.
    const float angle = glm::degrees(std::atan2(-quad.toScreen.yAxis.x, quad.toScreen.yAxis.y));
    SDL_RenderCopyExF(&_renderer, texture, &quad.area, &target, angle, nullptr,
                      quad.toScreen.Determinant() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

} // namespace engine
