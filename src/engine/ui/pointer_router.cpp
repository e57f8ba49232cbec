/*
 * Turns touches and typed text into calls on controls. Each touch becomes a world point, the
 * canvases are searched front to back for the object there, and its control is held until the
 * finger lifts, while the focus stays until the next press. References to controls that stopped
 * running are dropped before the touches are handled.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

bool StopsPointer(const GameObject& object, glm::vec2 worldPoint) {
    const auto* rect = object.FindComponent<RectTransform>();
    if (rect == nullptr || !rect->Contains(worldPoint)) {
        return false;
    }
    // A running control stops the pointer even when it is not interactable; a graphic does so only
    // on request.
    const auto* control = object.FindComponent<Control>();
    const auto* graphic = object.FindComponent<Graphic>();
    return (control != nullptr && control->IsRunning()) ||
           (graphic != nullptr && graphic->IsRunning() && graphic->blocksPointer);
}

/// What is drawn last is met first.
const GameObject* FrontmostAt(const GameObject& object, glm::vec2 worldPoint) {
    const auto* group = object.FindComponent<CanvasGroup>();
    // The children are skipped too, so a nested group cannot opt back in.
    if (group != nullptr && !group->blocksPointer) {
        return nullptr;
    }
    const auto children = object.Children();
    for (std::size_t left = children.size(); left > 0; --left) {
        const GameObject& child = *children[left - 1];
        if (const GameObject* hit = Canvas::Includes(child) ? FrontmostAt(child, worldPoint) : nullptr) {
            return hit;
        }
    }
    return StopsPointer(object, worldPoint) ? &object : nullptr;
}

/// The control that a finger on `hit` presses, if it takes the pointer.
Control* ControlOf(const GameObject* hit) {
    auto* control = hit != nullptr ? hit->FindComponent<Control>() : nullptr;
    return control != nullptr && control->IsRunning() && control->interactable ? control : nullptr;
}

} // namespace

void PointerRouter::Route() {
    if (_held && !_held->IsRunning()) {
        Release();
    }
    if (_focused && !_focused->IsRunning()) {
        Focus(nullptr);
    }
    Input& input = Input::Instance();
    for (const Touch& touch : input.AllTouches()) {
        // Looked up for each touch, since a handler run for the previous one may have changed the
        // scene.
        const Ref<Camera> camera = Camera::Main();
        if (!camera) {
            break;
        }
        const glm::vec2 point = camera->ScreenToWorld(touch.position);
        if (touch.phase == TouchPhase::Began) {
            const GameObject* hit = ObjectAt(point);
            if (hit != nullptr) {
                input.Claim(touch.fingerId);
            }
            // A second finger neither presses nor moves the focus. A press that meets no usable
            // control passes null, which clears the focus.
            if (!_held) {
                Press(touch.fingerId, ControlOf(hit));
            }
        }
        // Not an alternative to the press above: a touch that has just begun reaches OnHold in the
        // same frame.
        if (_held && touch.fingerId == _holdingFinger) {
            RunGuarded([&] { Follow(touch.phase, point); });
        }
    }
    // Comes after the touches, so the text goes to the control that they left focused.
    if (_focused && !input.TypedText().empty()) {
        RunGuarded([&] { _focused->OnText(input.TypedText()); });
    }
}

Control* PointerRouter::ControlAt(glm::vec2 worldPoint) const {
    return ControlOf(ObjectAt(worldPoint));
}

const GameObject* PointerRouter::ObjectAt(glm::vec2 worldPoint) const {
    for (const Canvas* canvas : _canvases) {
        if (const GameObject* hit = FrontmostAt(canvas->Owner(), worldPoint)) {
            return hit;
        }
        // Ends the search even without a hit, so canvases behind a capturing one get no pointer.
        if (canvas->capturesInput) {
            break;
        }
    }
    return nullptr;
}

void PointerRouter::Add(const Canvas& canvas) {
    // Among equal orders the newest goes in front: adding a 5 to 7, 5, 2 puts it right after the
    // 7.
    const auto isBehind = [&](const Canvas* other) { return other->SortingOrder() <= canvas.SortingOrder(); };
    _canvases.insert(std::ranges::find_if(_canvases, isBehind), &canvas);
}

void PointerRouter::Remove(const Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void PointerRouter::Press(int fingerId, Control* control) {
    _held = control;
    _holdingFinger = fingerId;
    Focus(_held.Get());
}

void PointerRouter::Follow(TouchPhase phase, glm::vec2 worldPoint) {
    Control& control = *_held;
    const bool isOver = ControlAt(worldPoint) == &control;
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) {
        control._pressed = isOver;
        // Called even when the finger has slid off, which lets a slider follow a drag beyond its
        // edges.
        control.OnHold(control.Owner().InverseTransformPoint(worldPoint));
        return;
    }
    // `isOver` is worked out and the hold ended before OnClick, so a handler that closes the
    // window leaves no press behind.
    Release();
    if (phase == TouchPhase::Ended && isOver) {
        control.OnClick();
    }
}

void PointerRouter::Release() {
    _held->_pressed = false;
    _held = nullptr;
}

void PointerRouter::Focus(Control* control) {
    // The old flag is cleared before the new one is set, so focusing the same control again leaves
    // it focused.
    if (_focused) {
        _focused->_focused = false;
    }
    _focused = control;
    if (_focused) {
        _focused->_focused = true;
    }
}

} // namespace engine
