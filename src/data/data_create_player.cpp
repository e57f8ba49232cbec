/*
 * Stores the player record as JSON in the obscured preferences, and mirrors some of its values to
 * analytics as they are set. The setters change only the object in memory, so a change lasts only
 * once `SaveUserData` has been called.
 */
#include "data/data_create_player.h"

#include "analytics/base_tracking.h"
#include "engine/base/log.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"

void DataCreatePlayer::SetCreatedTimestamp(std::int64_t value) {
    createdTimestamp = value;
    BaseTracking::EventTracking().SetProperty_CreatedTimestamp(value);
}

void DataCreatePlayer::SetNumberAds(int value) {
    numberAds = value;
    BaseTracking::EventTracking().SetProperty_RewardAdsWatchCount(value);
}

void DataCreatePlayer::SetInterstititialAdsCount(int value) {
    interstitialAds = value;
    BaseTracking::EventTracking().SetProperty_InterstitialAdsCount(value);
}

namespace UtilityGame {

DataCreatePlayer LoadDataCreatePlayer() {
    engine::Preferences& store = engine::ObscuredPreferences::Instance();
    const std::string text = store.GetString(DataCreatePlayerObscured);
    // An empty text counts as no record yet and gives a default one, without an error in the log.
    if (text.empty()) {
        return {};
    }
    try {
        return engine::FromJson<DataCreatePlayer>(text);
    } catch (const engine::JsonError& error) {
        // The copy is made before a fresh record is handed out, because the next save overwrites
        // the unreadable text. A later damaged record replaces this copy.
        store.SetString(kDamagedPlayerRecordKey, text);
        engine::LogError(
            "The player record cannot be read ({}); it is kept as \"{}\", and a fresh one is used",
            error.what(), kDamagedPlayerRecordKey);
        return {};
    }
}

void SaveUserData(const DataCreatePlayer& userData) {
    engine::ObscuredPreferences::Instance().SetString(DataCreatePlayerObscured, engine::ToJson(userData));
}

} // namespace UtilityGame
