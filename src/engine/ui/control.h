#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

/// Something on a `Canvas` that the player operates, within its object's `RectTransform`. It needs no
/// graphic.
class Control : public Component {
public:
    /// When false it ignores the pointer, but still hides what is behind it.
    bool interactable = true;

    /// Whether a finger that went down on this control is over it now.
    bool IsPressed() const { return _pressed; }

    /// Whether the last finger that went down anywhere went down on this control.
    bool HasFocus() const { return _focused; }

private:
    friend class PointerRouter;

    /// Each frame in which a finger that went down on this control is still down.
    virtual void OnHold(glm::vec2 /*localPoint*/) {}

    /// The finger went down and up on this control.
    virtual void OnClick() {}

    /// What was typed while this control had the focus; see `Input::TypedText`.
    virtual void OnText(std::string_view /*typed*/) {}

    bool _pressed = false;
    bool _focused = false;
};

} // namespace engine
