/*
 * Feeds the game a mutated file or server answer and requires that it neither crashes nor logs
 * errors other than those about damaged or unreadable data. RecordARun first plays once to obtain
 * real progress and SDK data. FuzzStart then mutates one member of Inputs per case, Store lays the
 * inputs out as files in memory, and PlayOneLevel plays on them. Every run has a child process of
 * its own, so a crash fails its case and leaves the test program alive.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/db_controller.h"
#include "engine/io/file_cipher.h"
#include "engine/io/json_record.h"
#include "gameplay/pieces/play_bar.h"
#include "publisher/core/tavisk_main.h"
#include "reliability/child_run.h"
#include "reliability/mutator.h"
#include "support/puzzle_driver.h"

// Whatever the game reads as it starts: each case is a whole run, from the launch through a win to the quit.

namespace {

using namespace std::chrono_literals;

constexpr const char* kPlainFile = "/data/preferences.json";
constexpr const char* kProgressFile = "/data/progress.dat";
constexpr const char* kKeyFile = "/data/progress.key";
constexpr const char* kSdkFile = "/data/data/Sdk/Data.txt";

// One member is mutated at a time, and the others keep these values or those of the recorded run.
struct Inputs {
    std::string preferences = R"({"LanguageSetting":"French","VolumeMusic":0.5})";
    /// Before it is enciphered.
    std::string progress = "{}";
    bool isCipherTextDamaged = false;
    std::string sdkData = "{}";
    std::string configAnswer = R"({"runningABTesting":"trial","configs":[
        {"name":"t_core_popupUpdate_minVersion_android","value":"1.0.3","abTesting":false},
        {"name":"t_core_popupUpdate_targetVersion_android","value":"1.5","abTesting":true},
        {"name":"tCoreAnalyticActionLogEnable","value":"true","abTesting":true}]})";
    std::string locationAnswer = R"({"status":"success","countryCode":"DE","lat":52.5})";
};

std::unique_ptr<support::MemoryFileSystem> Store(const Inputs& inputs) {
    const support::TestEngine staging;
    std::string sealed = engine::FileCipher(kKeyFile).Seal(inputs.progress);
    if (soak::Dice dice; inputs.isCipherTextDamaged) {
        // These dice start from the same seed on every call, so a case does not depend on the
        // cases before it. The plain progress is appended so that the mutations have readable text
        // to work on as well.
        sealed = soak::Mutate(sealed + inputs.progress, dice);
    }
    staging.files.CreateFolders("/data/data/Sdk");
    staging.files.Write(kPlainFile, inputs.preferences);
    staging.files.Write(kProgressFile, sealed);
    staging.files.Write(kSdkFile, inputs.sdkData);
    return staging.files.Copy();
}

void PlayOneLevel(support::PuzzleDriver& game, const Inputs& inputs) {
    game.settings.dataWarehouseUrl = "https://warehouse.example";
    game.settings.abConfigUrl = "https://config.example";
    game.settings.geolocationUrl = "https://location.example";
    game.http.Answer("warehouse.example", 200);
    game.http.Answer("config.example", 200, inputs.configAnswer);
    game.http.Answer("location.example", 200, inputs.locationAnswer);
    game.Launch();
    // Both the game and the publisher's start must be done, and they may need other threads. A
    // failure returns from this function only, and the caller goes on.
    ASSERT_TRUE(game.AwaitThreads([&] {
        return GameController::Instance() && game.State() == GameState::Playing &&
               publisher::TaviskMain::InitState() == publisher::ExecState::Succeed;
    })) << testing::PrintToString(game.log.Errors());

    for (const auto& bar : game.Puzzle().BarList()) {
        game.Puzzle().RemoveScrewsOfBar(bar->Owner());
    }
    // Gives the bars time to fall and the win to be settled before the next level is asked for.
    game.RunFor(3s);
    game.Puzzle().NextLevel();
    EXPECT_EQ(game.State(), GameState::Playing);
    {
        // The hold ends with this block, so the game runs on unpaused afterwards.
        const engine::Hold pause = engine::Application::Instance().HoldPaused();
        game.RunFrames();
    }
    game.RunFor(2s);
}

/// The files that an ordinary first run leaves behind.
Inputs RecordARun() {
    soak::ChildRun child([](const soak::ChildRun::Say& say) {
        support::PuzzleDriver game;
        PlayOneLevel(game, {});
        game.core.Quit();
        const std::string progress =
            engine::FileCipher(kKeyFile).Open(game.files.Read(kProgressFile).value());
        say(engine::FormatJson(engine::ParseJson(progress)));
        say(engine::FormatJson(engine::ParseJson(game.files.Read(kSdkFile).value())));
    });
    // Members in braces are initialised from left to right, so the lines are read in the order in
    // which the child says them. Progress must stay first in both places.
    return {.progress = child.ReadLine().value(), .sdkData = child.ReadLine().value()};
}

void FuzzStart(std::string Inputs::*input) {
    Inputs inputs = RecordARun();
    if (input == &Inputs::locationAnswer) {
        // With a stored consent the server would not be asked.
        inputs.progress = "{}";
    }
    soak::Dice dice;
    soak::Fuzz({inputs.*input}, 10, [&](const std::string& text) {
        inputs.*input = text;
        // Only the progress file is enciphered, so the dice are rolled for no other input. One
        // case in eight damages the sealed text itself, and the others seal a mutated text
        // properly.
        inputs.isCipherTextDamaged = input == &Inputs::progress && dice.OneIn(8);
        soak::ChildRun child([&](const soak::ChildRun::Say& /*say*/) {
            support::PuzzleDriver game(1, Store(inputs));
            PlayOneLevel(game, inputs);
            // A log without errors passes too.
            EXPECT_THAT(game.log.Errors(),
                        testing::Each(testing::ContainsRegex("is damaged|cannot be read")));
        });
        // Expectations that fail in the child are not recorded in this process, so they count only
        // through the way the child ends.
        EXPECT_TRUE(child.Succeeds());
    });
}

TEST(Fuzz, TheGameStartsOnAnyPlainPreferences) {
    FuzzStart(&Inputs::preferences);
}

TEST(Fuzz, TheGameStartsOnAnyStoredProgress) {
    FuzzStart(&Inputs::progress);
}

TEST(Fuzz, TheGameStartsOnAnySdkDataFile) {
    FuzzStart(&Inputs::sdkData);
}

TEST(Fuzz, TheGameStartsOnAnyConfigurationAnswer) {
    FuzzStart(&Inputs::configAnswer);
}

TEST(Fuzz, TheGameStartsOnAnyLocationAnswer) {
    FuzzStart(&Inputs::locationAnswer);
}

} // namespace
