#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_mono_dont_destroy.h"
#include "data/data_create_player.h"
#include "engine/io/system_language.h"

class Localization;

/// A language that the game's texts are translated into.
struct Language {
    std::string prefix;
    /// The language's own name for itself.
    std::string name;
    engine::SystemLanguage systemLanguage;
};

/// Owns the player record for the whole run, and saves it when the game goes to the background or quits.
class GameManager final : public SingletonMonoDontDestroy<GameManager> {
public:
    enum class TypeScene { Home = 0, ModePlay = 1 };

    static constexpr std::string_view SCENE_HOME = "Home";
    static constexpr std::string_view SCENE_MODE_PLAY = "ModePlay";

    /// Null until `LoadPlayerCreated`.
    std::shared_ptr<DataCreatePlayer> dataCreatePlayer;
    /// While set, no interstitial is shown, and rewards are granted without an ad.
    bool isTest = false;
    /// An on-screen log viewer that `SetCheat` shows, where there is one.
    engine::Ref<engine::GameObject> reporter;
    Localization* localization = nullptr;
    /// Filled by `Init`.
    std::vector<Language> systemLanguages;

    void Init();

    bool IsEditor() const { return false; }

    /// Loads the record and binds `ResourcesUtil` to its inventory.
    void LoadPlayerCreated();

    /// Writes the record, once it is loaded, and flushes the obscured preferences.
    void SaveDataCreatePlayer() const;

    void SetCheat();

    void LoadScene(TypeScene typeScene);

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static engine::Routine LoadYourAsyncScene(std::string sceneName);
};
