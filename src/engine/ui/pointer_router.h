#pragma once

#include <vector>

#include "engine/base/facility.h"
#include "engine/platform/input.h"
#include "engine/ui/control.h"

namespace engine {

class Canvas;

/// Hands touches and typed text to the controls of the running canvases, one finger at a time, so that two
/// buttons are never pressed together. A finger that goes down on the interface, on a control or on a graphic
/// that blocks the pointer, is the interface's alone: the game sees only the others, and none while a canvas
/// captures the input.
class PointerRouter : public Facility<PointerRouter> {
public:
    /// For the engine, in the input phase of each frame.
    void Route();

    /// The control that a finger at this point would press; null when there is none or something covers it.
    Control* ControlAt(glm::vec2 worldPoint) const;

private:
    friend class Canvas;

    /// What of the interface a finger at this point would go down on; null when it reaches the game.
    const GameObject* ObjectAt(glm::vec2 worldPoint) const;

    void Add(const Canvas& canvas);
    void Remove(const Canvas& canvas);

    void Press(int fingerId, Control* control);
    void Follow(TouchPhase phase, glm::vec2 worldPoint);
    void Release();
    void Focus(Control* control);

    std::vector<const Canvas*> _canvases; ///< Front to back.
    Ref<Control> _held;
    int _holdingFinger = 0;
    Ref<Control> _focused;
};

} // namespace engine
