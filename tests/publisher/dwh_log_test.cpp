/*
 * Follows analytics logs from the call on DWHLog to the JSON that leaves the SDK. Online tests
 * read the messages the server accepted; offline ones read the envelopes parked in the data file,
 * mostly after quitting. Several logs are not sent at the call but arise at a start or a stop, so
 * the tests change focus, move the clock or start further runs on the same disk to bring them out.
 */
#include "publisher/dwh/dwh_log.h"

#include "publisher/core/t_time.h"
#include "publisher/dwh/dwh_messages.h"
#include "publisher/dwh/message_sender.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using DwhLogTest = OnlineSdkTest;

TEST_F(DwhLogTest, EachKindArrivesInItsEnvelopeWithItsOwnAndTheCommonKeys) {
    server.AnswerConfig(
        {.body = R"({"runningABTesting":"T","configs":[{"name":"a","value":1,"abTesting":true}]})"});
    // The logs are made before StartUp, when no config answer has come yet. They still carry its
    // "a:1" and "T", so the common keys are filled in later than clientCreateDate, which is taken
    // at the call.
    LoadOnline();
    const std::int64_t callTime = TTime::CurrentTimeMillis();
    ILog& log = DWHLog::Log();
    // Covers two reductions: 59.9 s is cut to 59, and the difficulty of 25 letters to its first
    // 20.
    log.LevelLog(7, 59.9s, 2, "abcdefghijklmnopqrstuvwxy", LevelStatus::Fail);
    log.AdsLog(3, AdType::Reward, "triple");
    // The amount exceeds 32 bits and must arrive whole. The level 2 given here does not lower the
    // shared level from 3, just as the failed level 7 did not raise it.
    log.ResourceLog(2, FlowType::Sink, "booster", "bomb", "coin", 5'000'000'000);
    log.SessionLog(90s, "puzzle");
    log.PropertyLog("skin", "red", 4);
    log.DefineLog("custom", R"({"x":1})");
    log.FunnelLog("intro", "tap", 1);
    app->StartUp();

    const Json common = {{"abTestingValue", "a:1"},
                         {"abTestingVariable", "T"},
                         {"accountId", "Test-Device-Id"},
                         {"appVersion", "1.4.0"},
                         {"deviceId", "Test-Device-Id"},
                         {"gameId", "org.example.unfasten"},
                         {"gameName", "unfasten"},
                         {"installDay", "2024-03-05"},
                         {"level", 3},
                         {"platform", "android"},
                         {"retentionDay", 0},
                         {"sdkVersion", "2.2.4"},
                         {"apiId", 0},
                         {"clientCreateDate", callTime}};
    struct Case {
        std::string path;
        std::string messageType;
        const char* fields;
        // False for the two kinds not built at the call: resources are summed first, and the
        // retention log comes from the start itself. Their time is copied from the message, as it
        // cannot be known in advance.
        bool stampedAtCall = true;
    };
    const Case cases[] = {
        {"/level-log", "DwhLevelLog",
         R"({"level":7,"duration":59,"wave":2,"difficulty":"abcdefghijklmnopqrst","status":"Fail"})"},
        {"/ads-log", "DwhAdLog", R"({"type":"Reward","adWhere":"triple","adPrecision":null,"adCountry":null,
                                     "adRev":0,"adNetwork":null,"adMediation":null})"},
        {"/resource-log", "DwhResourceLog",
         R"({"amount":5000000000,"currency":"coin","flowType":"Sink","itemId":"bomb","itemType":"booster"})",
         false},
        {"/session-log", "DwhSessionLog", R"({"gameMode":"puzzle","sessionId":1,"sessionTime":90})"},
        {"/retention-log", "DwhRetentionLog", R"({"day":0,"localDate":"2024-03-05"})", false},
        {"/property-log", "DwhPropertyLog", R"({"pName":"skin","pValue":"red","priority":4})"},
        {"/define-log", "DwhDefineLog", R"({"type":"custom","jsonContent":"{\"x\":1}"})"},
        {"/funnel-log", "DwhFunnelLog",
         R"({"action":"tap","funnelName":"intro","priority":1,"funnelDay":"2024-03-05"})"},
    };
    for (const Case& row : cases) {
        const Json message = AwaitMessages(row.path).at(0);
        Json expected = common;
        // A message's own fields win over the common ones, so the level log has level 7 where the
        // others have 3.
        expected.update(Json::parse(row.fields));
        if (!row.stampedAtCall) {
            expected["clientCreateDate"] = message["clientCreateDate"];
        }
        EXPECT_EQ(message, expected);

        const engine::HttpRequest request = server.Requests(row.path).at(0);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
        Json envelope = Json::parse(*request.body);
        envelope.erase("data");
        // LoadOnline passes a base address ending in a slash, yet the joined address must not
        // contain two.
        EXPECT_EQ(envelope, (Json{{"MessageType", row.messageType}, {"URL", server.Url() + row.path}}));
    }
}

TEST_F(DwhLogTest, NumbersAdCountsAndPassesAreKeptAcrossRuns) {
    for (const LevelStatus status : {LevelStatus::Pass, LevelStatus::Fail}) {
        Load().StartUp();
        DWHLog::Log().LevelLog(7, 1s, 0, "normal", status);
        DWHLog::Log().AdsLog(AdType::Interstitial, "win", "exact", "USA", 0.25, "net", "med");
        Quit();
        // The pass leaves a number under this key, and the failure of the same level in the second
        // run takes it away again.
        EXPECT_EQ(Stored("HasPassedLevel_7_Difficulty_normal").is_number(), status == LevelStatus::Pass);
    }
    EXPECT_EQ(Stored("Analytic_SDK_Data_Max_Level"), 7);
    EXPECT_EQ(Stored("Analytic_SDK_Data_Interstitial_Ad_Count"), 2);
    // Numbering goes on from the first run, starting at 0. The country is also shortened, from
    // "USA" to "US".
    EXPECT_THAT(Parked("DwhAdLog", "apiId"), ElementsAre(0, 1));
    EXPECT_THAT(Parked("DwhAdLog", "adCountry"), ElementsAre("US", "US"));
}

// The limit is 3 units. "äö€ü" keeps three characters although they take more bytes, while an
// emoji needs two units: "a😀b" keeps 1 + 2, but in "ab😀" the cut would split the pair, so the
// emoji is dropped entirely.
TEST(DwhMessageTest, TextsAreCutInUtf16UnitsAndNeverInsideACharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"abc", "abc"}, {"abcd", "abc"}, {"äö€ü", "äö€"}, {"a😀b", "a😀"}, {"ab😀", "ab"}, {"😀😀", "😀"},
    };
    for (const auto& [text, cut] : cases) {
        EXPECT_EQ(DwhMessage::TrimIfTooLong(text, 3), cut);
    }
}

TEST_F(DwhLogTest, ActionLogsTraceThePlayerOnlyWhenTheRemoteSettingAsks) {
    LoadOnline().StartUp();
    DWHLog::Log().ActionLog("unasked");
    AwaitMessages("/retention-log");
    app->SetFocused(false);
    // The stop has parked what was queued. Loading and flushing it here gives an unwanted action
    // log the chance to reach the server, so its absence means something.
    MessageSender::Instance().LoadRequests();
    MessageSender::Instance().FlushQueue();
    Quit();
    EXPECT_THAT(server.Requests("/action-log"), IsEmpty());

    // Without the file, the second run does not inherit the saved answer or the parked messages of
    // the first.
    disk.Remove(kDataFile);
    server.AnswerConfig({.body = R"({"configs":[{"name":"tCoreAnalyticActionLogEnable","value":"true"}]})"});
    LoadOnline().StartUp();
    app->clock.Advance(1h);
    DWHLog::Log().ActionLog("shop");
    AwaitMessages("/action-log");
    app->SetFocused(false);
    // The count covers all messages so far at this path, so this waits for the second one.
    AwaitMessages("/action-log", 2);
    app->SetFocused(true);

    const std::vector<Json> logs = AwaitMessages("/action-log", 3);
    std::string trail;
    for (const Json& log : logs) {
        trail += log.value("aFrom", "") + ">" + log.value("aTo", "") + " ";
        EXPECT_EQ(log["sessionUid"], logs[0]["sessionUid"]);
    }
    EXPECT_EQ(trail, "GameStart>shop shop>GameStop GameStop>GameContinue ");
    // aTime is counted from the previous action: the first log includes the hour, the second
    // starts afresh.
    EXPECT_GE(logs.at(0)["aTime"], 3600);
    EXPECT_LT(logs.at(1)["aTime"], 3600);
}

TEST_F(DwhLogTest, EachStopReportsTheTimePlayedSinceTheLastContinue) {
    LoadOnline().StartUp();
    for (const auto played : {90s, 30s}) {
        // Waiting for one more than before makes sure that back() is this stop's log and not an
        // older one.
        const std::size_t before = server.Messages("/session-log").size();
        app->clock.Advance(played);
        app->SetFocused(false);
        const Json log = AwaitMessages("/session-log", before + 1).back();
        EXPECT_NEAR(log["sessionTime"].get<int>(), played.count(), 1);
        EXPECT_EQ(log["gameMode"], "USER_TOTAL_TIME");
        EXPECT_EQ(log["sessionId"], 1);
        // This hour passes while the app is out of focus, so the second log must say about 30 s
        // and not 3630. The tolerance of 1 allows for the frames run in between.
        app->clock.Advance(1h);
        app->SetFocused(true);
    }
}

TEST_F(DwhLogTest, RetentionIsReportedOnTheFirstStartOfEachDay) {
    // The first run is at noon.
    for (const auto sinceFirstRun : {0h, 11h, 13h, 20h, -48h, 72h}) {
        Load();
        app->clock.SetLocalNow(app->clock.LocalNow() + sinceFirstRun);
        app->StartUp();
    }
    Quit();
    EXPECT_THAT(Parked("DwhRetentionLog", "day"), ElementsAre(0, 1, 3));
}

TEST_F(DwhLogTest, ResourcesAreSummedByFlowItemAndCurrency) {
    Load().StartUp();
    DWHLog::Log().ResourceLog(FlowType::Source, "level", "win", "coin", 100);
    DWHLog::Log().ResourceLog(FlowType::Source, "level", "win", "coin", 50);
    DWHLog::Log().ResourceLog(FlowType::Source, "level", "", "coin", 7);
    DWHLog::Log().ResourceLog(FlowType::Sink, "level", "win", "coin", 9);
    // The sums are queued at the stop: 100 + 50 share all their keys, while the empty item and the
    // sink stay apart. Their order is not part of the contract.
    app->SetFocused(false);
    EXPECT_THAT(Parked("DwhResourceLog", "amount"), UnorderedElementsAre(150, 7, 9));
}

} // namespace
} // namespace publisher
