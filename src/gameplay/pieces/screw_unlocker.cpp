/*
 * Carries a key to its lock. SetUp arms it, the first trigger contact starts the flight, and the
 * tween's end calls OpenLock, which passes the board hole to GameController and returns the key to
 * its pool.
 */
#include "gameplay/pieces/screw_unlocker.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/physics/physics.h"
#include "gameplay/game_controller.h"
#include "gameplay/physics_layers.h"
#include "ui/sound/service_controller.h"

namespace {

constexpr engine::Seconds kFlightTime{0.5F};

} // namespace

void ScrewUnlocker::SetUp(glm::vec2 pos, int index, glm::vec2 holePos) {
    // A reused key still has this set from its last flight and would ignore every bar.
    _activated = false;
    _targetPos = holePos;
    Owner().SetLayer(engine::Physics::Instance().layers.Named(PhysicsLayers::kScrewName));
    Owner().SetPosition(pos);
    _screwIndex = index;
}

void ScrewUnlocker::OnTriggerEnter(engine::GameObject& /*other*/) {
    // Reads the old value and sets the flag at once, so further bars cannot restart the flight.
    if (std::exchange(_activated, true)) {
        return;
    }
    ServiceController::Instance()->PlaySound(SoundName::Key);
    _flight = engine::tween::Move(Owner(), _targetPos, kFlightTime).Then({this, &ScrewUnlocker::OpenLock});
}

void ScrewUnlocker::OpenLock() {
    GameController::Instance()->UnlockScrew(_screwIndex);
    UnPool();
}
