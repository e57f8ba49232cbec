/*
 * Switches objects on and off. A component stands for the object that owns it, so hiding one
 * deactivates the whole object.
 */
#pragma once

#include "engine/scene/game_object.h"

namespace Extension {

inline void Show(engine::GameObject& object) {
    object.SetActive(true);
}

inline void Hide(engine::GameObject& object) {
    object.SetActive(false);
}

inline void Show(const engine::Component& component) {
    Show(component.Owner());
}

inline void Hide(const engine::Component& component) {
    Hide(component.Owner());
}

} // namespace Extension
