/*
 * Turns a sprite component into entries of a `DrawList`, once for the picture and once for its
 * shadow. Both go through `Add`, which works out the placement and collects afresh the masks that
 * cut the sprite, each expressed in the sprite's own pixels.
 */
#include "engine/render/sprite_renderer.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/sprite_mask.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

glm::vec2 ScaleOf(const Affine& placement) {
    return {glm::length(placement.xAxis), glm::length(placement.yAxis)};
}

} // namespace

SpriteRenderer::SpriteRenderer(SharedSprite picture, int sortingOrder) : sprite(std::move(picture)) {
    SetSortingOrder(sortingOrder);
}

glm::vec2 SpriteRenderer::DrawnSize() const {
    return size.value_or(sprite ? sprite->WorldSize() : glm::vec2(0));
}

void SpriteRenderer::Draw(DrawList& list) const {
    Add(list, {0, 0}, color);
}

void SpriteRenderer::DrawShadow(DrawList& list) const {
    if (shadow) {
        // The two opacities multiply, so the shadow fades along with its sprite.
        Add(list, shadow->offset, Color::Hex(0x000000, shadow->opacity * color.a));
    }
}

void SpriteRenderer::Add(DrawList& list, glm::vec2 offset, Color tint) const {
    if (!sprite) {
        return;
    }
    const Affine mirror{.xAxis = {flipX ? -1 : 1, 0}};

    // Measured through local placements only, so that the cut stays the very same while the root moves.
    _cutouts.clear();
    if (const GameObject* root = maskRoot.Get()) {
        // Each step up multiplies from the left. The root's own placement stays out, as it does in
        // `objectToRoot`, so both are relative to the same frame.
        Affine spriteToRoot = mirror;
        for (const GameObject* object = &Owner(); object != root && object != nullptr;
             object = object->Parent()) {
            spriteToRoot = object->LocalToParent() * spriteToRoot;
        }
        GatherCutouts(*root, {}, spriteToRoot);
    }

    Affine placement = InPixels(Owner().LocalToWorld() * mirror);
    // Added after the object's rotation and scale, so the offset does not turn or grow with the
    // sprite.
    placement.origin += offset;
    const glm::vec2 pixels = size ? *size * kPixelsPerUnit : sprite->PixelSize();
    list.AddSprite({.sprite = sprite, .placement = placement, .size = pixels, .tint = tint}, _cutouts);
}

void SpriteRenderer::GatherCutouts(const GameObject& object, const Affine& objectToRoot,
                                   const Affine& spriteToRoot) const {
    const auto* mask = object.FindComponent<SpriteMask>();
    if (mask != nullptr && mask->IsRunning() && mask->sprite && mask->Covers(SortingOrder())) {
        // The inverse takes the mask's centre from the root's frame into the sprite's, mirroring
        // included. Sizes go the same way: a mask 64 pixels wide at scale 2, on a sprite at scale
        // 0.5, cuts 64 * 2 / 0.5 = 256 sprite pixels.
        _cutouts.push_back({mask->sprite, spriteToRoot.InversePoint(objectToRoot.origin) * kPixelsPerUnit,
                            mask->sprite->PixelSize() * ScaleOf(objectToRoot) / ScaleOf(spriteToRoot)});
    }
    for (const GameObject* child : object.Children()) {
        // An inactive child is passed over with everything below it.
        if (child->Active()) {
            GatherCutouts(*child, objectToRoot * child->LocalToParent(), spriteToRoot);
        }
    }
}

} // namespace engine
