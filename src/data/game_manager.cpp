/*
 * Loads the player record, binds the inventory to it, writes it back on pause and on quit, and
 * switches scenes in a routine. `LoadPlayerCreated` has to run before other code uses the record.
 */
#include "data/game_manager.h"

#include "data/resources_util.h"
#include "engine/io/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

void GameManager::Init() {
    using enum engine::SystemLanguage;
    // Assigns the whole list, so a second call replaces the languages instead of doubling them.
    systemLanguages = {
        {"en", "English", English},
        {"fr", "Français", French},
        {"ja", "日本語", Japanese},
        {"ko", "한국어", Korean},
        {"zhcn", "简体中文", ChineseSimplified},
        {"zhtw", "繁體中文", ChineseTraditional},
        {"ru", "Русский", Russian},
        {"pt", "Português", Portuguese},
        {"id", "Indonesia", Indonesian},
        {"sp", "Español", Spanish},
        {"vi", "Tiếng Việt", Vietnamese},
        {"th", "ไทย", Thai},
    };
}

void GameManager::LoadPlayerCreated() {
    // The record must be in place first, because `InitResources` takes it from this object and
    // throws when it is null.
    dataCreatePlayer = std::make_shared<DataCreatePlayer>(UtilityGame::LoadDataCreatePlayer());
    ResourcesUtil::Instance()->InitResources();
}

void GameManager::SaveDataCreatePlayer() const {
    // The game can be closed while it is still loading, and the stored record must survive that.
    if (dataCreatePlayer) {
        UtilityGame::SaveUserData(*dataCreatePlayer);
    }
    // Runs even without a record, since the settings and progress of `DBController` wait in the
    // same store.
    engine::ObscuredPreferences::Instance().Save();
}

void GameManager::SetCheat() {
    isTest = true;
    if (reporter) {
        reporter->SetActive(true);
    }
}

void GameManager::LoadScene(TypeScene typeScene) {
    if (typeScene == TypeScene::Home) {
        StartRoutine(LoadYourAsyncScene(std::string(SCENE_HOME)));
    } else if (typeScene == TypeScene::ModePlay) {
        StartRoutine(LoadYourAsyncScene(std::string(SCENE_MODE_PLAY)));
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveDataCreatePlayer();
    }
}

void GameManager::OnApplicationQuit() {
    SaveDataCreatePlayer();
}

// Takes the name by value: the routine outlives the caller's temporary string, and a reference
// would dangle after the first wait.
engine::Routine GameManager::LoadYourAsyncScene(std::string sceneName) {
    const auto load = engine::SceneManager::Instance().LoadAsync(sceneName);
    while (!load->isDone) {
        co_await engine::NextFrame();
    }
}
