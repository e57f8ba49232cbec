#pragma once

#include <glm/vec2.hpp>

#include "engine/base/affine.h"
#include "engine/render/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;

/// What a `Canvas` draws in the `RectTransform` of the same object; an object has at most one.
class Graphic : public Component {
public:
    Color color;

    /// Keeps the pointer from the controls behind the rectangle, as a panel or a dimmer should.
    bool blocksPointer = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Throws when the object has none.
    RectTransform& Rect() const { return Owner().GetComponent<RectTransform>(); }

    /// Where and how the canvas wants a graphic.
    struct Frame {
        Affine placement; ///< From the centre of the rectangle to the world.
        glm::vec2 size;
        Color tint; ///< `color`, as groups and a pressed button change it.
    };

    virtual void Draw(DrawList& list, const Frame& frame) const = 0;
};

} // namespace engine
