#pragma once

#include "engine/physics/rigidbody.h"

class BarDetector;

// Every number that decides how bars move. The levels' solutions are proven against them: after a change,
// have the level tool solve the levels again.

namespace app {

/// As large as it can be without binding in a hole, so that a hanging bar hardly sags.
inline constexpr float kScrewRadius = 0.41F;
inline constexpr float kKeyRadius = 0.45F;

inline constexpr float kGravity = 20;
inline constexpr float kFriction = 0.1F;

/// Damped so that a bar left on one screw swings a few times and is still within about four seconds.
inline constexpr engine::Rigidbody::Material kBarMaterial{
    .density = 1, .linearDamping = 0.9F, .angularDamping = 3};

/// Enough to sway a hanging bar and tip a balanced one, too little to shift one that lies on two screws.
inline constexpr float kWindForce = 120;

inline constexpr int kScrewLayer = 4;

/// Sets gravity and decides which layers meet.
void SetUpPuzzlePhysics();

/// Adds the detector below the play area to the current scene.
BarDetector& BuildBarDetector();

} // namespace app
