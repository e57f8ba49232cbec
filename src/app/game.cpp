#include "app/game.h"

#include "app/game_scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace app {

Game::Game(engine::Engine& engine, Settings settings) : _engine(engine), _settings(std::move(settings)) {
    engine::SceneManager& scenes = engine::SceneManager::Instance();
    scenes.Register("Game", BuildGameScene);
    scenes.Load("Game");
}

Game::~Game() {
    _engine.Quit();
    engine::World::Instance().Clear();
}

} // namespace app
