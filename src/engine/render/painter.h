#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/quad_list.h"
#include "engine/render/sdl_handles.h"

namespace engine {

/// Draws lists with an SDL renderer of any kind, which must outlive it.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    /// Draws over the renderer's whole target, without presenting it.
    void Paint(const DrawList& list);

    /// Whether painting the last list again would make it crisper.
    bool CanImprove() const { return _pictures.HasBorrowed(); }

    /// For when the renderer has lost its textures.
    void ForgetPictures() { _pictures.Clear(); }

private:
    void Add(const DrawList& list, const SpriteCommand& command);
    void Add(const DrawList& list, const RectangleCommand& command);
    void Add(const DrawList& list, const TextCommand& command);
    void AddPicture(const PictureCache::Found& found, const Affine& placement, glm::vec2 topLeft, Color tint,
                    float fill);
    void ChooseFilters() const;
    void Draw(const Quad& quad);
    void DrawInSoftware(const Quad& quad);

    SDL_Renderer& _renderer;
    bool _isSoftware = false;
    PictureCache _pictures;
    QuadList _quads;
};

} // namespace engine
