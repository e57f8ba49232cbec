/*
 * Checks how player settings and progress move between DBController and the preference store. The
 * controller reads the store, or fills in defaults, when it is spawned, so a test that needs older
 * values writes them first. Setters are then checked through the getters, the store or the coin
 * event.
 */
#include "data/db_controller.h"

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "support/test_engine.h"

namespace {

struct DBControllerTest : testing::Test, support::TestEngine {
    engine::Preferences& store = engine::ObscuredPreferences::Instance();
};

TEST_F(DBControllerTest, AFirstRunStoresTheDefaults) {
    Spawn<DBController>();

    const std::map<std::string, int> defaults = {
        {"music", 1},         {"sound", 1}, {"vibrate", 1}, {"hint_boost", 2}, {"force_power_boost", 1},
        {"current_level", 1}, {"coin", 0},  {"highest", 1}, {"rate", 0},
    };
    for (const auto& [key, value] : defaults) {
        // No default is -1, so that result means the key was not stored.
        EXPECT_EQ(store.GetInt(key, -1), value) << key;
    }
}

TEST_F(DBControllerTest, ALaterRunLoadsWhatIsStoredAndNeverLowersTheHighestLevel) {
    // A stored 2 means the music is off; the first-run default is 1.
    store.SetInt("music", 2);
    store.SetInt("hint_boost", 7);
    store.SetInt("current_level", 3);
    store.SetInt("highest", 9);
    auto& progress = Spawn<DBController>();
    EXPECT_FALSE(progress.Music());
    EXPECT_EQ(progress.ScrewDriverBoostCount(), 7);
    EXPECT_EQ(progress.CurrentLevel(), 3);

    // Going back to level 1 leaves the highest at 9, and reaching 10 raises it.
    progress.SetCurrentLevel(1);
    EXPECT_EQ(progress.HighestLevel(), 9);
    progress.SetCurrentLevel(10);
    EXPECT_EQ(store.GetInt("highest"), 10);
}

TEST_F(DBControllerTest, SettingTheCoinsAnnouncesThemEvenWhenUnchanged) {
    auto& progress = Spawn<DBController>();
    std::vector<int> announced;
    progress.OnCoinUpdated.Add([&](int coin) { announced.push_back(coin); });

    progress.SetCoin(25);
    progress.SetCoin(25);

    EXPECT_THAT(announced, testing::ElementsAre(25, 25));
    EXPECT_EQ(store.GetInt("coin"), 25);
}

} // namespace
