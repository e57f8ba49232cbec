/*
 * Creates the objects of the playing scene, from the camera and background to progress, sound,
 * puzzle and screens.
 */
#include "app/game_scene.h"

#include "app/puzzle/puzzle.h"
#include "app/screens/screens.h"
#include "app/sound_service.h"
#include "data/db_controller.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace app {

void BuildGameScene() {
    engine::World& world = engine::World::Instance();
    world.Create("Camera").AddComponent<engine::Camera>();
    world.Create("Background").AddComponent<engine::Backdrop>(engine::Sprite::Load("pieces/background"));
    world.Create("Progress").AddComponent<DBController>();
    BuildSoundService();
    // The puzzle has to be built first, because the screens are given what `BuildPuzzle` returns.
    BuildScreens(BuildPuzzle());
}

} // namespace app
