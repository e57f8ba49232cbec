/*
 * Saves items, numbers and lists and reads them back, plain and enciphered, from in-memory files
 * and preferences. The fixture combines a test engine with an installed CipherKey, which the
 * enciphering helpers find without being passed it. Tests outside the fixture set up only what
 * they need, which lets them vary the key or start a second engine on the files of the first. The
 * last test covers the per-scene resource cache.
 */
#include <gmock/gmock.h>

#include "app/settings.h"
#include "app/settings_file.h"
#include "data/cipher_key.h"
#include "data/item.h"
#include "data/toolkit/load_resources_controller.h"
#include "data/toolkit/saving_data_with_json.h"
#include "data/toolkit/text_resource.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "support/game_driver.h"
#include "support/test_engine.h"
#include "ui/sound/sound_data.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SaveFiles : testing::Test, support::TestEngine {
    // Bases are built before members, so the engine exists before the key is installed and
    // outlives it.
    const engine::Installed<CipherKey> key{std::make_unique<CipherKey>(app::Settings().cipherKey)};
    const std::vector<int> defaults{1, 2, 3};
};

TEST_F(SaveFiles, RecordsAndNumbersComeBackPlainOrEnciphered) {
    const Item item(TypeResources::Resources, 4, 50);
    SavingDataWithJson::SaveData(item, "plain.json");
    SavingDataWithJson::SaveDataWithEncrypt(item, "secret.json");
    SavingDataWithJson::SaveAsset(item, "/elsewhere/item.json");
    EncryptHelper::SaveInt("int", -12);
    // A third has no finite binary or decimal form, so the stored text must carry enough digits to
    // restore the identical float.
    EncryptHelper::SaveFloat("float", 1.0F / 3);

    EXPECT_EQ(files.Read("/data/plain.json"), files.ReadExisting("/elsewhere/item.json"));
    EXPECT_EQ(SavingDataWithJson::LoadData<Item>("plain.json").value, 50);
    EXPECT_EQ(SavingDataWithJson::LoadDataWithEncrypt<Item>("secret.json").value, 50);
    EXPECT_EQ(EncryptHelper::LoadInt("int"), -12);
    EXPECT_EQ(EncryptHelper::LoadFloat("float"), 1.0F / 3);

    // Reading in the wrong mode, either way round, must fail with the file name in front rather
    // than yield a default value.
    EXPECT_THAT([] { SavingDataWithJson::LoadData<Item>("secret.json"); },
                testing::ThrowsMessage<engine::JsonError>(testing::StartsWith("secret.json: ")));
    EXPECT_THAT([] { EncryptHelper::LoadList<int>("plain.json", {}); },
                testing::ThrowsMessage<engine::JsonError>(testing::StartsWith("plain.json: ")));
    EXPECT_THROW(SavingDataWithJson::LoadData<Item>("missing.json"), engine::FileError);
    EXPECT_THAT([] { EncryptHelper::LoadInt("float"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq(R"(The file "float" holds no whole number)")));
}

TEST_F(SaveFiles, AMissingListIsCreatedFromItsDefault) {
    // The first call returns an empty list although it writes the defaults. The next call passes
    // an empty default, so its result can only come from the file.
    EXPECT_THAT(SavingDataWithJson::LoadListData("plain", defaults), IsEmpty());
    EXPECT_EQ(files.Read("/data/plain"), R"({"Items":[1,2,3]})");
    EXPECT_EQ(SavingDataWithJson::LoadListData<int>("plain", {}), defaults);

    EXPECT_THAT(SavingDataWithJson::LoadListDataWithDecrypt("secret", defaults), IsEmpty());
    EXPECT_EQ(SavingDataWithJson::LoadListDataWithDecrypt<int>("secret", {}), defaults);

    // LoadList returns its default at once, and a longer default fills the positions that the
    // stored list lacks: 7 stays, then 2 and 3 are added. The last call shows that the longer list
    // was saved.
    EXPECT_THAT(EncryptHelper::LoadList<int>("growing", {7}), ElementsAre(7));
    EXPECT_THAT(EncryptHelper::LoadList("growing", defaults), ElementsAre(7, 2, 3));
    EXPECT_THAT(EncryptHelper::LoadList<int>("growing", {}), ElementsAre(7, 2, 3));
}

TEST(Cipher, AnyTextSurvivesTheStoredPreferences) {
    EXPECT_THROW(CipherKey("abc123"), std::invalid_argument);
    const engine::Installed<CipherKey> key(std::make_unique<CipherKey>("ABCDEF"));
    // Each result is a key letter moved by 0x20, the code of a space: 'A' is 0x41, 'a' is 0x61.
    // The seventh space meets the first key letter again.
    EXPECT_EQ(EncryptHelper::EncryptString("       "), "abcdefa");

    const std::string text = "ABC Vít ốc 🔩";
    std::unique_ptr<support::MemoryFileSystem> stored;
    {
        const support::TestEngine firstRun;
        EncryptHelper::SetString("text", text);
        EncryptHelper::SetInt("int", 42);
        EncryptHelper::SetFloat("float", 0.1F);
        // Share gives access to the same files, so they remain after this engine is destroyed at
        // the end of the block.
        stored = firstRun.files.Share();
    }
    const support::TestEngine secondRun(1, std::move(stored));
    EXPECT_EQ(EncryptHelper::GetString("text"), text);
    EXPECT_EQ(EncryptHelper::GetInt("int"), 42);
    EXPECT_EQ(EncryptHelper::GetFloat("float"), 0.1F);
    EXPECT_THAT([] { EncryptHelper::GetInt("missing"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq(R"(The preference "missing" holds no whole number)")));
}

TEST(Cipher, TakesItsKeyFromTheSettingsOfTheGame) {
    support::GameDriver game;
    game.settings.cipherKey = "ABCDEF";
    game.Launch();
    EXPECT_EQ(EncryptHelper::EncryptString("       "), "abcdefa");
}

TEST(Cipher, TakesOnlySixAsciiLettersForItsKeyFromASettingsFile) {
    EXPECT_EQ(app::ParseSettings("{}").cipherKey, "Thread");
    EXPECT_EQ(app::ParseSettings(R"({"cipherKey": "Secret"})").cipherKey, "Secret");
    // In turn: nothing, five letters, six characters with a digit, and seven letters.
    for (const char* key : {"", "Short", "Sixty6", "Secrets"}) {
        EXPECT_THAT([&] { app::ParseSettings(fmt::format(R"({{"cipherKey": "{}"}})", key)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("cipherKey: ")))
            << key;
    }
}

TEST(CachedResources, KeepTheFirstAnswerForAPathUntilTheNextScene) {
    support::TestEngine run;
    const auto load = [](const char* folder, const char* name) {
        return LoadResourcesController::Instance()->Load<TextResource>(folder, name);
    };
    EXPECT_EQ(load("Notes/", "late"), nullptr);
    run.assets.Replace("Notes/late.txt", "here");
    // A miss is remembered too, so the asset added meanwhile stays unseen until a scene is loaded.
    EXPECT_EQ(load("Notes/", "late"), nullptr);

    EXPECT_NE(LoadResourcesController::Instance()->LoadSoundData(), nullptr);
    EXPECT_EQ(load("Configuration/", "SoundData"), nullptr);

    engine::SceneManager::Instance().Register("Next", [] {});
    engine::SceneManager::Instance().Load("Next");
    EXPECT_NE(load("Notes/", "late"), nullptr);
}

} // namespace
