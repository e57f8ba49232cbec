/*
 * Checks when the update prompt appears, what input it blocks, which address it opens and in which
 * language it speaks. Every test goes through Start, which writes settings to disk, loads the app
 * and a scene, and runs two seconds so that the prompt can show. The tests then look for interface
 * elements by name and click them.
 */
#include "app/screens/update_prompt.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "publisher/sdk_test.h"
#include "support/ui_driver.h"

namespace publisher {
namespace {

using namespace std::chrono_literals;
using support::IsShown;
using support::ShownText;

class UpdatePromptTest : public SdkTest {
protected:
    /// Starts version 1.4.0 with these settings saved by an earlier run.
    void Start(const char* minimum, const char* target, const char* storeUrl = "", const char* locale = "C") {
        // A test may call Start several times. The earlier run has to end first, so that nothing
        // it saves on quitting replaces the file written below.
        Quit();
        const Json configs = {{{"name", "t_core_popupUpdate_minVersion_android"}, {"value", minimum}},
                              {{"name", "t_core_popupUpdate_targetVersion_android"}, {"value", target}},
                              {{"name", "t_core_popupUpdate_url_store_android"}, {"value", storeUrl}}};
        // The settings are encoded twice, because the data file holds each value as a JSON text
        // inside a string.
        disk.Write(kDataFile, Json{{"TAVISK_CONFIG", Json{{"configs", configs}}.dump()}}.dump());
        Load().device.localeName = locale;
        ::app::RegisterUpdatePrompt();
        engine::SceneManager::Instance().Register("Scene", [] { App::Spawn<engine::Camera>(); });
        engine::SceneManager::Instance().Load("Scene");
        app->Begin();
        app->RunFor(2s);
    }

    bool GameSeesTouches() {
        // Reports a touch and runs frames; the list stays empty if something has taken the input
        // before the game.
        engine::Input::Instance().Report({0, engine::TouchPhase::Began, {1, 1}});
        app->RunFrames();
        return !engine::Input::Instance().Touches().empty();
    }
};

TEST_F(UpdatePromptTest, OnlyAnOlderVersionIsPrompted) {
    struct Case {
        const char* minimum;
        const char* target;
        std::string prompt;
    };
    const Case cases[] = {
        {"1.5", "", "Forced"},         {"1.10", "2", "Forced"},    {"1.3", "1.4.1", "Optional"},
        {"1.4.0.9", "1.4", "none"},    {"v2", "2x", "none"},       {"", "", "none"},
        {"99999999999", "1.", "none"}, {"0.9.9", "1.3.9", "none"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.minimum);
        Start(row.minimum, row.target);
        EXPECT_EQ(IsShown("Forced"), row.prompt == "Forced");
        EXPECT_EQ(IsShown("Cancel"), row.prompt == "Optional");
    }
}

TEST_F(UpdatePromptTest, TheForcedPromptSurvivesASceneLoadAndTakesAllInput) {
    Start("2", "");
    // Loading the scene again must not take the prompt away with the old scene.
    engine::SceneManager::Instance().Load("Scene");
    support::Click(*app, "Update");

    EXPECT_THAT(app->device.openedUrls, testing::SizeIs(1));
    // Following the link does not dismiss a forced prompt.
    EXPECT_TRUE(IsShown("Forced"));
    EXPECT_FALSE(GameSeesTouches());
}

TEST_F(UpdatePromptTest, CancelGivesTheGameBack) {
    Start("", "2");
    support::Click(*app, "Cancel");

    EXPECT_FALSE(IsShown("Update"));
    EXPECT_TRUE(GameSeesTouches());
}

TEST_F(UpdatePromptTest, OnlyAWebOrStoreAddressIsOpened) {
    const std::string ownPage = "market://details?id=org.example.Unfasten";
    // The scheme is matched in either case and the address opened as written. It must stand at the
    // start, so the last case, with a web address further in, falls back to the app's own page.
    const std::pair<const char*, std::string> cases[] = {
        {"https://example.org/a", "https://example.org/a"},
        {"HTTP://example.org/a", "HTTP://example.org/a"},
        {"market://details?id=other", "market://details?id=other"},
        {"", ownPage},
        {"file:///etc/passwd", ownPage},
        {"--run=https://example.org", ownPage},
    };
    for (const auto& [storeUrl, opened] : cases) {
        Start("", "2", storeUrl);
        support::Click(*app, "Update");
        EXPECT_THAT(app->device.openedUrls, testing::ElementsAre(opened));
    }
}

TEST_F(UpdatePromptTest, ItSpeaksTheDevicesLanguageOrElseEnglish) {
    Start("", "2", "", "de_DE.UTF-8");
    EXPECT_EQ(ShownText("Title") + "/" + ShownText("Update") + "/" + ShownText("Cancel"),
              "Neue Version/Aktualisieren/Abbrechen");

    // This language has no texts of its own, so English is shown.
    Start("2", "", "", "fo_FO.UTF-8");
    EXPECT_EQ(ShownText("Title") + "/" + ShownText("Update"), "New Version/Update");
}

} // namespace
} // namespace publisher
