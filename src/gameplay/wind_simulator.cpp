/*
 * Pushes the bars sideways once a second during play, in the direction last chosen. Until
 * `ChangeWindDirection` is first called the force is zero, so the pushes add nothing.
 */
#include "gameplay/wind_simulator.h"

#include "engine/base/random.h"
#include "gameplay/game_controller.h"
#include "gameplay/pieces/play_bar.h"

namespace {

constexpr engine::Seconds kPushInterval{1};

/// A bar that turns counter-clockwise faster than this is left alone.
constexpr float kFastestPushedTurn = 0.1F;

} // namespace

void WindSimulator::ChangeWindDirection(int forceDirection) {
    const bool isGiven = forceDirection == 1 || forceDirection == -1;
    const bool blowsLeft = isGiven ? forceDirection == -1 : engine::Random::Instance().Range(0, 100) < 50;
    // The force is copied here, so a later change to `pushForce` counts only from the next call.
    _windDirection = {blowsLeft ? -pushForce : pushForce, 0};
}

void WindSimulator::Start() {
    StartRoutine(PushEverySecond());
}

engine::Routine WindSimulator::PushEverySecond() const {
    while (true) {
        co_await engine::WaitForSeconds(kPushInterval);
        Push();
    }
}

void WindSimulator::Push() const {
    const GameController& game = *GameController::Instance();
    if (game.GameState() != GameState::Playing) {
        return;
    }
    for (const auto& bar : game.BarList()) {
        // The comparison is signed: a turn of 0.2 is skipped, while -5, which is clockwise, is
        // still pushed.
        if (!bar->ignoreWind && bar->angularVelocity() <= kFastestPushedTurn) {
            bar->AddForce(_windDirection);
        }
    }
}
