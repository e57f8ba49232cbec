/*
 * Assembles the puzzle's objects in the current scene and connects them. Physics comes first, so
 * that gravity and the layer rules stand before the detector's collider is made; then come the
 * pool and the controller, whose fields are filled before it is returned.
 */
#include "app/puzzle/puzzle.h"

#include "app/puzzle/piece_templates.h"
#include "app/puzzle/puzzle_physics.h"
#include "engine/io/resources.h"
#include "gameplay/bar_detector.h"
#include "gameplay/coin_reward_amount.h"
#include "gameplay/game_controller.h"
#include "gameplay/input_manager.h"
#include "gameplay/wind_simulator.h"

namespace app {
namespace {

void BuildPool() {
    auto& pool = engine::World::Instance().Create("PoolManager").AddComponent<PoolManager>();
    // The inner braces wrap the one screw template in a vector, so that it fits in a list with the
    // other three. The pool component exists before its list is filled.
    for (const auto& kind : {BarTemplates(), {ScrewTemplate()}, PropTemplates(), EffectTemplates()}) {
        pool.objects.insert(pool.objects.end(), kind.begin(), kind.end());
    }
}

} // namespace

GameController& BuildPuzzle() {
    SetUpPuzzlePhysics();
    BuildPool();

    engine::GameObject& object = engine::World::Instance().Create("GameController");
    object.AddComponent<InputManager>();
    auto& controller = object.AddComponent<GameController>();
    controller.coinRewardAmount =
        engine::Resources::Instance().Load<CoinRewardAmount>("Configuration/CoinRewardAmount");
    controller.detector = BuildBarDetector();
    controller.windSimulator = object.AddComponent<WindSimulator>();
    controller.windSimulator->pushForce = kWindForce;
    return controller;
}

} // namespace app
