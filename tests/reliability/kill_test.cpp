/*
 * Kills a running game at random moments and checks that the next start finds progress which the
 * killed one really had. Each child plays in the same folder on the real disk and reports each new
 * progress through its pipe. The parent reads the first line as what was found, kills the child,
 * and builds from the remaining lines the list that the next child may find. Coins and levels are
 * compared together, so a half-saved claim matches no entry.
 */
#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "app/game.h"
#include "data/db_controller.h"
#include "engine/platform/disk_file_system.h"
#include "gameplay/game_controller.h"
#include "reliability/child_run.h"
#include "reliability/soak.h"
#include "support/fake_services.h"
#include "support/level_sketch.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"
#include "ui/ui_controller.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The progress as it stood at the end of some frame. A claim changes the coins and the level together.
struct Progress {
    int coins = 0;
    int level = 0;
    int highestLevel = 0;
    // Steady clock ticks at which the progress was read. Parent and child share this clock, so
    // their times can be compared.
    Clock::rep since = 0;

    // Leaves the time out, since it differs in every frame and would make each one look like new
    // progress.
    bool IsSame(const Progress& other) const {
        return coins == other.coins && level == other.level && highestLevel == other.highestLevel;
    }

    // FromLine reads the numbers back in this same order.
    std::string Line() const { return fmt::format("{} {} {} {}", coins, level, highestLevel, since); }

    static Progress FromLine(const std::string& line) {
        Progress progress;
        std::istringstream(line) >> progress.coins >> progress.level >> progress.highestLevel >>
            progress.since;
        return progress;
    }

    static Progress Now() {
        const DBController& store = *DBController::Instance();
        return {store.Coin(), store.CurrentLevel(), store.HighestLevel(),
                Clock::now().time_since_epoch().count()};
    }
};

/// The real disk, and levels that win themselves: one bar and no screws.
engine::Host HostOnDisk(const std::filesystem::path& folder) {
    auto assets = std::make_unique<support::FakeAssets>();
    const std::string freeFall = FormatLevel(support::LevelSketch({{-2, -17}, {2, -17}}, {}).Bar(0, 1));
    constexpr int kLevels = 9;
    // Removes level 10, so that the levels end after the ninth.
    assets->Replace(LevelResourceName(kLevels + 1) + ".json", std::nullopt);
    for (int level = 1; level <= kLevels; ++level) {
        assets->Replace(LevelResourceName(level) + ".json", freeFall);
    }
    engine::Host host{.application = {"org.example.Unfasten", "Unfasten", "1.4.0", folder}};
    host.clock = std::make_unique<support::FakeClock>();
    host.assets = std::move(assets);
    host.files = std::make_unique<engine::DiskFileSystem>();
    host.http = std::make_unique<support::FakeHttpClient>();
    host.device = std::make_unique<support::FakeDevice>();
    host.audio = std::make_unique<support::FakeAudioOutput>();
    return host;
}

/// Claims win after win, pausing now and then so that everything is saved. It says the progress that it
/// found, and then each new one. Any error or warning, such as one about a damaged file, ends it.
void PlayUntilKilled(const std::filesystem::path& folder, const soak::ChildRun::Say& say) {
    const support::LogCapture log;
    engine::Engine core(HostOnDisk(folder));
    const app::Game game(core, {}, support::FakeServices().TakeServices());
    auto& clock = static_cast<support::FakeClock&>(engine::Clock::Instance());

    // Starts with level 0, which no real progress has, so the first one found is reported even if
    // nothing changes.
    Progress said;
    for (int frame = 0; log.Errors().empty() && log.Warnings().empty(); ++frame) {
        // On every 300th frame the hold lasts until the end of the loop body, so that frame runs
        // paused.
        const engine::Hold pause = frame % 300 == 0 ? engine::Application::Instance().HoldPaused() : nullptr;
        if (const auto& puzzle = GameController::Instance()) {
            DBController::Instance()->SetHasRated(true);
            if (puzzle->uiController->winHolder->Active()) {
                puzzle->uiController->claimCoin->onClick.Raise();
            }
            if (const Progress now = Progress::Now(); !now.IsSame(said)) {
                said = now;
                // Said before the frame runs, so that the parent already knows of this progress if
                // that frame saves it.
                say(now.Line());
            }
        }
        clock.Advance(support::TestEngine::kFrame);
        core.RunFrame();
    }
    // Reached only when an error or warning was logged, since the loop has no other end.
    ADD_FAILURE() << testing::PrintToString(log.Lines());
}

TEST(SuddenDeath, EachStartFindsProgressThatIsWholeAndAtMostASecondOld) {
    // Only a long run looks at the age, which a busy machine could spoil.
    const int kills = soak::IsLong() ? 300 : 8;
    const int longestLifeMs = soak::IsLong() ? 2000 : 200;
    const support::TempFolder folder;
    soak::Dice dice;

    // The folder is empty at first, so only a new game at level 1 without coins will do.
    std::vector<Progress> acceptable{{.level = 1, .highestLevel = 1}};
    for (int kill = 0; kill <= kills; ++kill) {
        soak::ChildRun child([&](const auto& say) { PlayUntilKilled(folder.Path(), say); });
        // Waits until the child has loaded its progress. A child that ends without a line makes
        // value() throw, which fails the test.
        const Progress found = Progress::FromLine(child.ReadLine().value());
        ASSERT_TRUE(std::ranges::any_of(acceptable, [&](const Progress& held) { return held.IsSame(found); }))
            << "after kill " << kill << " found " << found.Line() << "; the oldest acceptable was "
            << acceptable.front().Line();

        std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(longestLifeMs * 1000UL)));
        // Taken before the kill, so that the time the kill itself needs does not count against the
        // saved progress.
        const Clock::rep oldest = (Clock::now() - 1s).time_since_epoch().count();
        ASSERT_TRUE(child.Kill());

        acceptable = {found};
        // Lines written before the kill stay in the pipe and can still be read until its end.
        while (const std::optional<std::string> line = child.ReadLine()) {
            const Progress next = Progress::FromLine(*line);
            if (soak::IsLong() && next.since <= oldest) {
                // This progress had already replaced the earlier ones a second before the kill, so
                // those are too old to be found. With lines at 0.2, 0.9 and 1.7 seconds and a kill
                // at 2.0, the limit is 1.0 and the last two remain.
                acceptable.clear();
            }
            acceptable.push_back(next);
        }
    }
    // Without any coins no win was ever claimed, and the checks above would have proved nothing.
    EXPECT_GT(acceptable.back().coins, 0);
}

} // namespace
