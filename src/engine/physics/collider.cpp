/*
 * Gives a collider a physics body while it is enabled and marks that body outdated when a setting
 * changes.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Invalidate();
}

void Collider::SetFriction(float friction) {
    _friction = std::max(0.0F, friction);
    Invalidate();
}

void Collider::OnEnable() {
    _body = &Physics::Instance().Add(*this);
}

void Collider::OnDisable() {
    // Clears the pointer as well, so that a later `Invalidate` does not touch the abandoned body.
    std::exchange(_body, nullptr)->Abandon();
}

void Collider::Invalidate() const {
    if (_body != nullptr) {
        _body->Invalidate();
    }
}

} // namespace engine
