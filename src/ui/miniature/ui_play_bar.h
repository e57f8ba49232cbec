/*
 * Wraps one rectangle and one image so that the miniature can place, size, turn and paint a bar
 * without reaching into the engine's objects. Reads and writes go straight through to those
 * objects, so no copy can fall out of step with them.
 */
#pragma once

#include <utility>

#include "engine/ui/image.h"

/// The picture of one bar in the miniature.
class UIPlayBar : public engine::Component {
public:
    // Set both references before calling the accessors, which follow them unchecked. The setters
    // can be const because they change the referenced objects, not the references.
    engine::Ref<engine::RectTransform> t;
    engine::Ref<engine::Image> renderImage;

    glm::vec2 SizeDelta() const { return t->size; }
    void SetSizeDelta(glm::vec2 size) const { t->size = size; }

    glm::vec2 AnchoredPosition() const { return t->AnchoredPosition(); }
    void SetAnchoredPosition(glm::vec2 position) const { t->SetAnchoredPosition(position); }

    glm::vec2 LocalScale() const { return t->Owner().LocalScale(); }
    void SetLocalScale(glm::vec2 scale) const { t->Owner().SetLocalScale(scale); }

    float LocalRotation() const { return t->Owner().LocalRotation(); }
    void SetLocalRotation(float degrees) const { t->Owner().SetLocalRotation(degrees); }

    engine::GameObject* Parent() const { return t->Owner().Parent(); }
    void SetParent(engine::GameObject* parent) const { t->Owner().SetParent(parent); }

    const engine::SharedSprite& Sprite() const { return renderImage->sprite; }
    void SetSprite(engine::SharedSprite sprite) const { renderImage->sprite = std::move(sprite); }

    glm::vec2 TransformPoint(glm::vec2 localPoint) const { return t->Owner().TransformPoint(localPoint); }
};
