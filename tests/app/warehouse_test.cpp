/*
 * Checks the reports that the game sends over real HTTP to a local server. One test plays a lost
 * and a won level inside the test process and looks at the messages about levels, ads, coins,
 * retention and sessions. The other runs the program twice on one data folder, first against a
 * server that hangs and then against one that answers, so reports have to survive between the
 * runs. Both wait until the server has what they need before they compare fields through Received.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/curl_http_client.h"
#include "support/level_sketch.h"
#include "support/publisher_server.h"
#include "support/puzzle_driver.h"
#include "support/ui_driver.h"
#include "support/virtual_desktop.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class WarehouseTest : public testing::Test {
protected:
    /// The given fields of each message that the server has accepted at `path`, joined by blanks.
    std::vector<std::string> Received(const std::string& path, const std::vector<std::string>& fields) const {
        std::vector<std::string> lines;
        for (const nlohmann::json& message : server.Messages(path)) {
            std::string& line = lines.emplace_back();
            for (const std::string& field : fields) {
                const nlohmann::json& value = message.at(field);
                // Strings are taken without the quotes that dump would add, and other values as
                // dump writes them, which gives lines such as "3 Fail normal".
                line +=
                    (line.empty() ? "" : " ") + (value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        return lines;
    }

    support::PublisherServer server;
};

TEST_F(WarehouseTest, PlayingReportsLevelsAdsCoinsAndSessions) {
    // Declared before `game`, so that it is destroyed after it, but filled only once `game`
    // exists, so that the real client is installed last.
    std::optional<engine::Installed<engine::HttpClient>> network;
    support::PuzzleDriver game;
    network.emplace(std::make_unique<engine::CurlHttpClient>());
    game.settings.dataWarehouseUrl = game.settings.abConfigUrl = server.Url();

    // Both holes hold a screw and there is nowhere to move them, so the one second runs out and
    // the level is lost.
    auto tooShort = support::LevelSketch({{-2, 0}, {2, 0}}, {0, 1}).Bar(0, 1);
    tooShort.time = 1;
    game.LoadLevel(tooShort, 3);
    support::ClickWhenReady(game, "Lose/Retry");
    // With no screws nothing holds the bar, so the level is won without a move.
    game.LoadLevel(support::LevelSketch({{-2, 0}, {2, 0}}, {}).Bar(0, 1), 4);
    support::ClickWhenReady(game, "Win/ClaimTriple");
    // Reports are sent in the background and may arrive in a different order, hence the wait here
    // and the unordered match for the levels below.
    ASSERT_TRUE(game.AwaitThreads([&] {
        return server.Messages("/level-log").size() == 2 && !server.Messages("/resource-log").empty() &&
               !server.Messages("/retention-log").empty() &&
               std::ranges::count(Received("/ads-log", {"type"}), "Reward") == 1;
    }));
    // Losing the focus is what brings the session report, so that one is awaited separately.
    engine::Application::Instance().SetFocused(false);
    ASSERT_TRUE(game.AwaitThreads([&] { return !server.Messages("/session-log").empty(); }));

    EXPECT_EQ(server.Requests(server.kConfigPath).size(), 1U);
    EXPECT_THAT(Received("/retention-log", {"day"}), ElementsAre("0"));
    EXPECT_THAT(Received("/level-log", {"level", "status", "difficulty"}),
                UnorderedElementsAre("3 Fail normal", "4 Pass normal"));
    EXPECT_THAT(Received("/ads-log", {"type", "adWhere"}), testing::Contains("Reward claim_triple"));
    EXPECT_THAT(Received("/ads-log", {"type"}), testing::Contains("Interstitial"));
    EXPECT_THAT(Received("/resource-log", {"flowType", "itemType", "itemId", "currency"}),
                ElementsAre("Source level x3_04 coin"));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(WarehouseTest, TheProgramDeliversInItsNextRunWhatASilentServerNeverTook) {
    const support::TempFolder folder;
    const std::string settings = folder.Path() / "config.json";
    std::ofstream(settings) << nlohmann::json{{"dataWarehouseUrl", server.Url()},
                                              {"abConfigUrl", server.Url()}};
    const support::VirtualDesktop desktop;
    // One run of the program: waits for `done`, then asks it to end. It must exit with 0 within 30
    // s, even while the server hangs.
    const auto runUntil = [&](const std::function<bool()>& done) {
        support::ChildProcess program(
            {UNFASTEN_BUILD_DIR "/unfasten", "--config", settings, "--data-dir", folder.Path() / "data"},
            {desktop.Variable()});
        EXPECT_TRUE(support::Eventually(done));
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Wait(30s), 0) << program.Output();
    };

    // A hanging server sees the request but accepts no message, so this run waits on Requests and
    // the next one on Messages.
    server.AnswerLogs({.misbehaviour = support::LoopbackServer::Misbehaviour::Hang});
    runUntil([&] { return !server.Requests("/retention-log").empty(); });
    server.AnswerLogs({});
    runUntil([&] {
        return !server.Messages("/retention-log").empty() && !server.Messages("/session-log").empty();
    });

    EXPECT_THAT(Received("/retention-log", {"apiId"}), testing::Contains("0"));
    // Session 1 belongs to the first run, so its arrival shows that the report was kept and sent
    // later.
    EXPECT_THAT(Received("/session-log", {"sessionId"}), testing::IsSupersetOf({"1", "2"}));
}

} // namespace
