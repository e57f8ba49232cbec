#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

/// The silhouette of a sprite, holes and all, behind everything of its sorting order.
struct DropShadow {
    glm::vec2 offset{0, -0.12F}; ///< In world units, however the sprite is turned.
    float opacity = 0.25F;
};

/// Draws a sprite centred on its object.
class SpriteRenderer : public Drawable {
public:
    /// Nothing is drawn without one.
    SharedSprite sprite;

    /// In the object's units; none draws the sprite at its own size.
    std::optional<glm::vec2> size;

    Color color;
    bool flipX = false;
    std::optional<DropShadow> shadow;

    /// The `SpriteMask`s at or below this object cut the sprite. It is the renderer's object or one above.
    Ref<GameObject> maskRoot;

    SpriteRenderer() = default;
    explicit SpriteRenderer(SharedSprite picture, int sortingOrder = 0);

    /// `size`, or else the sprite's own.
    glm::vec2 DrawnSize() const;

    void Draw(DrawList& list) const override;
    void DrawShadow(DrawList& list) const override;

private:
    void Add(DrawList& list, glm::vec2 offset, Color tint) const;
    void GatherCutouts(const GameObject& object, const Affine& objectToRoot,
                       const Affine& spriteToRoot) const;

    mutable std::vector<Cutout> _cutouts; ///< Kept for its memory only.
};

} // namespace engine
