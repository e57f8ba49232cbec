#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/quad_list.h"
#include "engine/render/sdl_handles.h"

namespace engine {

/// Draws lists with an SDL renderer of any kind, which must outlive it.
///
/// While only a part of the screen changes, it keeps the frame in a texture and redraws just that part.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    /// Draws over the renderer's whole target, without presenting it.
    void Paint(const DrawList& list);

    /// Whether painting the last list again would make it crisper.
    bool CanImprove() const { return _pictures.HasBorrowed(); }

    /// For when the renderer has lost its textures.
    void ForgetTextures();

private:
    void Add(const DrawList& list, const SpriteCommand& command);
    void Add(const DrawList& list, const RectangleCommand& command);
    void Add(const DrawList& list, const TextCommand& command);
    void AddPicture(const PictureCache::Found& found, const Affine& placement, glm::vec2 topLeft, Color tint,
                    float fill);
    void LayOut(const DrawList& list);
    bool PaintThroughKeptFrame(SDL_Rect change);
    void PaintWithin(const SDL_Rect& part);
    void ChooseFilters() const;
    void Draw(const Quad& quad);
    void DrawInSoftware(const Quad& quad);

    SDL_Renderer& _renderer;
    bool _isSoftware = false;
    PictureCache _pictures;

    SDL_Rect _screen{};
    Color _background;
    QuadList _quads;
    QuadList _formerQuads;

    TextureHandle _keptFrame;
    bool _isKeptFrameCurrent = false;
};

} // namespace engine
