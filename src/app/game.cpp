/*
 * Starts and ends the game on an engine that the caller owns. The constructor registers managers,
 * cards, scenes and panels before it loads the first scene, which sits between the two SDK hooks.
 * The destructor quits, shuts the SDK down and clears the world while the members still exist.
 */
#include "app/game.h"

#include "app/game_scene.h"
#include "app/loading_scene.h"
#include "app/managers.h"
#include "app/screens/developer_panel.h"
#include "app/screens/house_cards.h"
#include "app/screens/update_prompt.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace app {
namespace {

publisher::Settings PublisherSettings(const Settings& settings) {
    return {.dataWarehouseUrl = settings.dataWarehouseUrl,
            .abConfigUrl = settings.abConfigUrl,
            .probeUrl = settings.probeUrl,
            .persianProbeUrl = settings.persianProbeUrl,
            .chineseProbeUrl = settings.chineseProbeUrl};
}

} // namespace

// Members are built in the order of their declaration. `_settings` takes over the parameter early,
// so the later ones must read `_settings` and not the emptied `settings`.
Game::Game(engine::Engine& engine, Settings settings, services::ServiceSet outsideServices)
    : _engine(engine),
      _settings(std::move(settings)),
      _webTimeServers(std::make_unique<WebTimeServers>(_settings.webTimeUrl, _settings.secondWebTimeUrl)),
      _cipherKey(std::make_unique<CipherKey>(_settings.cipherKey)),
      _services(std::move(outsideServices)),
      _sdk(PublisherSettings(_settings)) {
    RegisterManagers(_settings);
    RegisterHouseCards();
    engine::SceneManager& scenes = engine::SceneManager::Instance();
    scenes.Register("Loading", [this] { BuildLoadingScene(_settings); });
    scenes.Register("Game", BuildGameScene);
    RegisterUpdatePrompt();
    RegisterDeveloperPanel(_settings.accessCode);
    _sdk.BeforeFirstScene();
    scenes.Load("Loading");
    _sdk.AfterFirstScene();
}

Game::~Game() {
    _engine.Quit();
    _sdk.Shutdown();
    engine::World::Instance().Clear();
}

} // namespace app
