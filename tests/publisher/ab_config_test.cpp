/*
 * Drives the remote A/B configuration through whole runs against a loopback server, and directly
 * through the update call. A run sends the player's data with the previous answer, saves a good
 * answer to disk and applies it to the registered config types. The two server tests therefore
 * begin a second run on the same disk to see what the first one left. The other two feed entries
 * straight into Knobs to check conversion and consistency between threads.
 */
#include "publisher/core/config_records.h"
#include "publisher/core/force_update_config.h"
#include "publisher/core/player_params.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

// The defaults can be told from most converted values, which shows whether an entry was applied or
// skipped. count and ratio start out equal, so a copy taken before any update also passes the
// comparison in the threaded test.
struct Knobs : TaviskConfig {
    std::string text = "old";
    bool flag = false;
    int count = -1;
    double ratio = -1;
};
// Conversion and JSON output find the fields through this description. A field added to the struct
// has to be listed here as well, or reflection will not see it.
BOOST_DESCRIBE_STRUCT(Knobs, (), (text, flag, count, ratio))

constexpr const char* kAnswer = R"({"runningABTesting":"T","configs":[
    {"name":"t_core_popupUpdate_minVersion_android","value":"1.2.0","abTesting":false},
    {"name":"a","value":5,"abTesting":true},{"name":"b","value":"x","abTesting":true}]})";

std::string MinVersion() {
    return TaviskConfig::Instance<ForceUpdateConfig>().t_core_popupUpdate_minVersion_android;
}

using AbConfigTest = OnlineSdkTest;

TEST_F(AbConfigTest, TheRequestDescribesThePlayerAndThePreviousAnswer) {
    // The expected request follows from these numbers: 1000999 milliseconds become the createdDate
    // 1000 by dropping the remainder, and 1 interstitial plus 2 reward ads give 3 videos.
    disk.Write(kDataFile, R"({"CREATE_DATE":"1000999","Analytic_SDK_Data_Max_Level":"12",
        "Analytic_SDK_Data_Interstitial_Ad_Count":"1","Analytic_SDK_Data_Reward_Ad_Count":"2"})");
    server.AnswerConfig({.body = kAnswer});
    LoadOnline();
    EXPECT_EQ(PlayerParams::AbTestingValue(), "");
    std::optional<std::thread::id> notified;
    // Stores the thread instead of a flag, so the later wait proves both that the callback ran and
    // that it ran on the main thread.
    TaviskConfig::OnUpdateFromNet().Add([&] { notified = std::this_thread::get_id(); });
    app->StartUp();

    EXPECT_EQ(MinVersion(), "1.2.0");
    EXPECT_EQ(PlayerParams::AbTestingVariable(), "T");
    // Just the entries marked abTesting take part, as name:value pairs joined by underscores; the
    // minimum version is left out.
    EXPECT_EQ(PlayerParams::AbTestingValue(), "a:5_b:x");
    EXPECT_TRUE(app->AwaitThreads([&] { return notified == std::this_thread::get_id(); }));
    // Replacing the app ends the first run. The new one finds the answer on disk and reports it in
    // the second request, where the first had null and an empty list.
    LoadOnline().StartUp();

    const auto requests = server.Requests(server.kConfigPath);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("Game-Id"), "org.example.unfasten");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body,
              R"({"NumberOfVideo":3,"Level":12,"createdDate":1000,"runningABTesting":null,"properties":[)"
              R"({"name":"deviceName","value":"test device"},{"name":"numberOfVideos","value":"3"},)"
              R"({"name":"platform","value":"android"},{"name":"appversion","value":"1.4.0"},)"
              R"({"name":"level","value":"12"}],"abTestingConfigs":[]})");
    const Json second = Json::parse(*requests[1].body);
    EXPECT_EQ(second["runningABTesting"], "T");
    EXPECT_EQ(second["abTestingConfigs"].dump(), R"([{"name":"a","value":5},{"name":"b","value":"x"}])");
}

TEST_F(AbConfigTest, ABadAnswerFailsTheFetchAndLeavesTheSavedOneInForce) {
    server.AnswerConfig({.body = kAnswer});
    LoadOnline().StartUp();
    Quit();
    const Json saved = Stored("TAVISK_CONFIG");
    // Inserts the value as raw JSON, so a caller that wants a string has to bring its own quotes.
    const auto withValue = [](const std::string& value) {
        return R"({"configs":[{"value":)" + value + "}]}";
    };

    // Some rows carry the readable name "U" next to a broken list. Since "T" must survive, an
    // answer has to be accepted as a whole or not at all.
    const std::pair<const char*, support::PublisherServer::Reply> cases[] = {
        {"error status", {.status = 500, .body = R"({"configs":[]})"}},
        {"empty", {}},
        {"malformed", {.body = R"({"configs":[)"}},
        {"not an object", {.body = "[]"}},
        {"no list", {.body = R"({"runningABTesting":"U","configs":null})"}},
        {"bad entry", {.body = R"({"runningABTesting":"U","configs":[7]})"}},
        {"deep", {.body = withValue(std::string(100'000, '[') + std::string(100'000, ']'))}},
        {"large", {.body = withValue('"' + std::string(1'100'000, 'x') + '"')}},
        {"broken off", {.misbehaviour = Misbehaviour::BreakOff}},
        {"flood", {.misbehaviour = Misbehaviour::Flood}},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        server.AnswerConfig(reply);
        // StartUp waits for initialisation to complete, so this also shows that a failed fetch
        // does not block the start.
        LoadOnline().StartUp();
        EXPECT_EQ(TaviskConfig::UpdateFromNet(), ExecState::Failed);
        EXPECT_EQ(MinVersion(), "1.2.0");
        EXPECT_EQ(TaviskConfig::RunningAbTesting(), "T");
        Quit();
        EXPECT_EQ(Stored("TAVISK_CONFIG"), saved);
    }
}

TEST_F(AbConfigTest, ValuesAreConvertedToTheirFieldsOrSkipped) {
    struct Case {
        const char* name;
        const char* value;
        const char* expected;
    };
    // The expected column is JSON text, hence the inner quotes for strings. Null empties a text
    // but leaves a number alone; 2.5 is truncated to 2, while 1e30 does not fit an int and the
    // string "1.5" is no whole number, so both leave -1.
    const Case cases[] = {
        {"text", "1.5", R"("1.5")"},    {"text", "true", R"("True")"},  {"text", "[1]", R"("old")"},
        {"text", "null", R"("")"},      {"flag", R"(" TRUE")", "true"}, {"flag", "2", "true"},
        {"flag", R"("abc")", "false"},  {"count", R"("12")", "12"},     {"count", "2.5", "2"},
        {"count", "null", "-1"},        {"count", "1e30", "-1"},        {"count", R"("1.5")", "-1"},
        {"ratio", R"("0.25")", "0.25"},
    };
    for (const Case& row : cases) {
        Load();
        TaviskConfig::Register<Knobs>();
        TaviskConfig::UpdateFromReceivedConfigObjList({{{row.name, engine::ParseJson(row.value)}}});
        EXPECT_EQ(engine::ToJsonValue(TaviskConfig::Instance<Knobs>())[row.name].dump(), row.expected)
            << row.name << " = " << row.value;
    }
}

TEST_F(AbConfigTest, AReaderNeverSeesHalfOfAnAnswer) {
    Load();
    TaviskConfig::Register<Knobs>();
    TaviskConfig::InitConfig();
    // The jthread asks its writer to stop and joins it when the scope ends, even if the assertion
    // below returns early. It is declared after Load, so it is gone before the app is.
    const std::jthread writer([](const std::stop_token& stop) {
        for (int number = 0; !stop.stop_requested(); ++number) {
            // Both fields get the same number in one list. A reader that saw count 5 with ratio 4
            // would have caught an update halfway.
            TaviskConfig::UpdateFromReceivedConfigObjList({{{"count", number}}, {{"ratio", number}}});
            std::this_thread::yield();
        }
    });
    for (Knobs knobs; knobs.count < 500; knobs = TaviskConfig::Instance<Knobs>()) {
        ASSERT_EQ(knobs.count, knobs.ratio);
    }
}

} // namespace
} // namespace publisher
