/*
 * Installs the built game into a temporary folder and plays it as a real program on a virtual
 * desktop. A rehearsal inside the test process first finds the pixels to click and the coins to
 * expect, and the same clicks are then sent to the program's window. The test follows the program
 * through the journal it writes, clicking again until the awaited event shows up. A second run on
 * the same data folder has to start at level 2 with the coins already won.
 */
#include <thread>

#include <gmock/gmock.h>

#include "data/db_controller.h"
#include "engine/platform/disk_file_system.h"
#include "engine/render/camera.h"
#include "support/child_process.h"
#include "support/puzzle_driver.h"
#include "support/ui_driver.h"
#include "support/virtual_desktop.h"

namespace {

using namespace std::chrono_literals;
using support::ChildProcess;
using testing::HasSubstr;
using testing::Not;

/// Where a new player clicks, in the window's pixels, and the coins that brings.
struct FirstGame {
    glm::ivec2 dailyClaim;
    std::vector<glm::ivec2> holes;
    glm::ivec2 winClaim;
    int coins = 0;
};

/// Plays the first level without a window, so that the test follows the layout of the screens.
FirstGame Rehearse() {
    support::PuzzleDriver driver;
    const auto pixelOf = [](glm::vec2 point) {
        return glm::ivec2(engine::Camera::Main()->WorldToScreen(point));
    };
    // Waits for the button, gives its panel two seconds to settle, and notes the pixel before
    // clicking, since the click may take the button away. A button that isn't found gives pixel
    // (0, 0).
    const auto press = [&](const char* button) {
        driver.RunUntil([button] { return support::IsShown(button); });
        driver.RunFor(2s);
        const engine::GameObject* object = support::FindShown(button);
        const glm::ivec2 pixel = object != nullptr ? pixelOf(object->Position()) : glm::ivec2();
        support::Click(driver, button);
        driver.RunFor(2s);
        return pixel;
    };

    FirstGame game;
    driver.Launch();
    game.dailyClaim = press("Daily/Claim");
    for (const int hole : {1, 0, 2, 3}) {
        // Noted in the order of the taps, since the program is clicked in that same order.
        game.holes.push_back(pixelOf(support::PuzzleDriver::Puzzle().HolePoint(hole)));
        driver.TapHole(hole);
    }
    game.winClaim = press("Win/Claim");
    game.coins = DBController::Instance()->Coin();
    return game;
}

class InstalledGame : public testing::Test {
protected:
    /// Whether the analytics journal comes to hold `text` within `limit`.
    bool Reports(const std::string& text, std::chrono::seconds limit = 60s) const {
        return support::Eventually(
            [&] {
                // A journal that can't be read yet counts as empty text, so polling can begin
                // before the program has written it.
                return engine::DiskFileSystem().Read(journal).value_or("").find(text) != std::string::npos;
            },
            limit);
    }

    /// Clicks again when nothing comes of it, as a player does who was quicker than an opening panel.
    bool ClickUntilReported(const std::vector<glm::ivec2>& points, const std::string& text,
                            std::chrono::seconds patience) const {
        // Each try clicks the points 300 ms apart and then waits up to `patience` for the event:
        // the four holes take 1.2 s, followed by up to 8 s for the level to complete.
        return support::Eventually([&] {
            for (const glm::ivec2 point : points) {
                desktop.Click(point);
                std::this_thread::sleep_for(300ms);
            }
            return Reports(text, patience);
        });
    }

    // Both runs get the same data folder, which is how the second finds the progress of the first.
    ChildProcess Start() const {
        return ChildProcess(
            {prefix.Path() / "bin/unfasten"},
            {desktop.Variable(), "XDG_DATA_HOME=" + data.Path().string(), "SDL_AUDIODRIVER=none"});
    }

    support::TempFolder prefix;
    support::TempFolder data;
    // Built from `data`, which therefore has to be declared above it.
    const std::filesystem::path journal = data.Path() / "unfasten/services.jsonl";
    support::VirtualDesktop desktop;
};

std::string LevelStart(int level, int coins) {
    // Level 2 with 50 coins gives
    // "event":"level_start","params":{"level":"2","current_gold":"50"}, with the numbers in
    // quotes.
    return fmt::format(R"("event":"level_start","params":{{"level":"{}","current_gold":"{}"}})", level,
                       coins);
}

TEST_F(InstalledGame, ANewPlayerWinsTheFirstLevelAndComesBackToTheSecond) {
    const FirstGame game = Rehearse();
    ChildProcess install({"cmake", "--install", UNFASTEN_BUILD_DIR, "--prefix", prefix.Path()});
    ASSERT_EQ(install.Wait(), 0) << install.Output();
    EXPECT_TRUE(exists(prefix.Path() / "share/applications/unfasten.desktop"));
    EXPECT_TRUE(exists(prefix.Path() / "share/icons/hicolor/scalable/apps/unfasten.svg"));

    ChildProcess first = Start();
    ASSERT_TRUE(desktop.AwaitWindow() && Reports(LevelStart(1, 0))) << first.Output();
    ASSERT_TRUE(ClickUntilReported({game.dailyClaim}, "button_click_daily", 1s)) << first.Output();
    ASSERT_TRUE(ClickUntilReported(game.holes, "level_complete", 8s)) << first.Output();
    ASSERT_TRUE(ClickUntilReported({game.winClaim}, LevelStart(2, game.coins), 1s)) << first.Output();
    desktop.CloseWindow();
    ASSERT_EQ(first.Wait(), 0) << first.Output();

    // The first run has already written a start of level 2, which would satisfy the wait below. It
    // must have exited by now, or it could still write to the journal.
    remove(journal);
    ChildProcess second = Start();
    ASSERT_TRUE(desktop.AwaitWindow() && Reports(LevelStart(2, game.coins))) << second.Output();
    desktop.CloseWindow();
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_THAT(first.Output() + second.Output(), Not(HasSubstr("error:")));
}

} // namespace
