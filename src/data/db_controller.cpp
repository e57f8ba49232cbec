/*
 * Holds the player's settings and progress in fields and mirrors each change into the obscured
 * preferences. At start-up `CustomAwake` gives absent keys their first-run values, then reads
 * every key back into its field, so the getters answer from memory. This code does not flush the
 * store itself; `GameManager::SaveDataCreatePlayer` flushes the same store.
 */
#include "data/db_controller.h"

#include "data/player_data_key.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"

namespace {

// The first-run values apply only while a key is absent, so a player who has used up the boosts
// keeps a stored 0.
constexpr int kFirstRunScrewDrivers = 2;
constexpr int kFirstRunBombs = 1;
constexpr int kFirstLevel = 1;

engine::Preferences& Store() {
    return engine::ObscuredPreferences::Instance();
}

// `T` picks the stored form, so a key must be read with the type that it was saved with. Of the
// integers stored for a bool, only 1 reads as true.
template <class T>
T Load(std::string_view key) {
    if constexpr (std::same_as<T, bool>) {
        return Store().GetInt(key) == 1;
    } else if constexpr (std::same_as<T, int>) {
        return Store().GetInt(key);
    } else if constexpr (std::same_as<T, float>) {
        return Store().GetFloat(key);
    } else if constexpr (std::same_as<T, std::string>) {
        return Store().GetString(key);
    } else {
        return engine::FromJson<T>(Store().GetString(key));
    }
}

template <class T>
void Save(std::string_view key, const T& data) {
    // A bool shares the integer form: true is stored as 1 and false as 0, which `Load` compares
    // with 1.
    if constexpr (std::same_as<T, bool> || std::same_as<T, int>) {
        Store().SetInt(key, static_cast<int>(data));
    } else if constexpr (std::same_as<T, float>) {
        Store().SetFloat(key, data);
    } else if constexpr (std::same_as<T, std::string>) {
        Store().SetString(key, data);
    } else {
        Store().SetString(key, engine::ToJson(data));
    }
}

// Presence alone decides, not the value: a stored 0 or false counts as found and is left alone.
void CheckDependency(std::string_view key, const engine::Action& onDependencyNotFound,
                     const engine::Action& onDependencyFound = {}) {
    engine::RunIfSet(Store().HasKey(key) ? onDependencyFound : onDependencyNotFound);
}

} // namespace

void DBController::SetMusic(bool value) {
    music = value;
    Save(PlayerDataKey::MUSIC, music);
}

void DBController::SetSound(bool value) {
    sound = value;
    Save(PlayerDataKey::SOUND, sound);
}

void DBController::SetVibrate(bool value) {
    vibrate = value;
    Save(PlayerDataKey::VIBRATE, vibrate);
}

void DBController::SetHasRated(bool value) {
    hasRated = value;
    Save(PlayerDataKey::HAS_RATED, hasRated);
}

void DBController::SetScrewDriverBoostCount(int value) {
    screwDriverBoostCount = value;
    Save(PlayerDataKey::SCREW_DRIVER, screwDriverBoostCount);
}

void DBController::SetBombBoostCount(int value) {
    bombBoostCount = value;
    Save(PlayerDataKey::BOMB, bombBoostCount);
}

// Moving back to an earlier level leaves the highest one alone. With a highest level of 7, setting
// 8 makes both 8; setting 3 afterwards changes only the current level.
void DBController::SetCurrentLevel(int value) {
    currentLevel = value;
    if (currentLevel > highestLevel) {
        SetHighestLevel(currentLevel);
    }
    Save(PlayerDataKey::CURRENT_LEVEL, currentLevel);
}

// The field changes before the event, so a listener that calls `Coin` gets the new count, while
// the store still holds the old one.
void DBController::SetCoin(int value) {
    coin = value;
    OnCoinUpdated.Raise(coin);
    Save(PlayerDataKey::COIN, coin);
}

void DBController::SetHighestLevel(int value) {
    highestLevel = value;
    Save(PlayerDataKey::HIGHEST_LEVEL, highestLevel);
}

// The order matters: `LoadData` has no defaults of its own and relies on every key being there.
void DBController::CustomAwake() {
    CheckDependencies();
    LoadData();
}

void DBController::CheckDependencies() {
    CheckDependency(PlayerDataKey::MUSIC, [this] { SetMusic(true); });
    CheckDependency(PlayerDataKey::SOUND, [this] { SetSound(true); });
    CheckDependency(PlayerDataKey::VIBRATE, [this] { SetVibrate(true); });
    CheckDependency(PlayerDataKey::SCREW_DRIVER, [this] { SetScrewDriverBoostCount(kFirstRunScrewDrivers); });
    CheckDependency(PlayerDataKey::BOMB, [this] { SetBombBoostCount(kFirstRunBombs); });
    CheckDependency(PlayerDataKey::CURRENT_LEVEL, [this] { SetCurrentLevel(kFirstLevel); });
    CheckDependency(PlayerDataKey::COIN, [this] { SetCoin(0); });
    CheckDependency(PlayerDataKey::HIGHEST_LEVEL, [this] { SetHighestLevel(kFirstLevel); });
    CheckDependency(PlayerDataKey::HAS_RATED, [this] { SetHasRated(false); });
}

// Fills the fields directly instead of through the setters, so nothing is written back and
// `OnCoinUpdated` is not raised. Whoever shows the coins has to read `Coin` once after this.
void DBController::LoadData() {
    music = Load<bool>(PlayerDataKey::MUSIC);
    sound = Load<bool>(PlayerDataKey::SOUND);
    vibrate = Load<bool>(PlayerDataKey::VIBRATE);
    hasRated = Load<bool>(PlayerDataKey::HAS_RATED);
    screwDriverBoostCount = Load<int>(PlayerDataKey::SCREW_DRIVER);
    bombBoostCount = Load<int>(PlayerDataKey::BOMB);
    currentLevel = Load<int>(PlayerDataKey::CURRENT_LEVEL);
    coin = Load<int>(PlayerDataKey::COIN);
    highestLevel = Load<int>(PlayerDataKey::HIGHEST_LEVEL);
}
