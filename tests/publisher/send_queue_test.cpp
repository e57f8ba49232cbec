/*
 * Tests what becomes of queued envelopes when sending fails, the app stops or it quits. An
 * envelope is either delivered, dropped for good or parked in the data file, where the next run
 * picks it up. Most tests therefore end a run with Quit before they read the file. Those that stop
 * at BeforeFirstScene can fill and flush the queue by hand, without a complete start adding logs
 * of its own.
 */
#include "publisher/core/action_loop.h"
#include "publisher/core/end_actions.h"
#include "publisher/dwh/dwh_log.h"
#include "publisher/dwh/dwh_messages.h"
#include "publisher/dwh/message_sender.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Both ends are included. The messages go straight to the sender, past DWHLog and its bookkeeping,
// and the level serves to identify each one afterwards.
void EnqueueLevels(int first, int last) {
    for (int level = first; level <= last; ++level) {
        MessageSender::Instance().Enqueue(DwhLevelLog(level, 1, 0, "normal", LevelStatus::Pass, 0));
    }
}

class SendQueueTest : public OnlineSdkTest {
protected:
    std::vector<Json> ParkedLevels() const { return Parked("DwhLevelLog", "level"); }

    /// A request that is left to itself is given up after a minute at the soonest.
    void QuitBeforeAnyTimeOut() {
        // Measured on the real clock, since the requests run on the real network and moving the
        // app's clock would not shorten them.
        const auto start = std::chrono::steady_clock::now();
        Quit();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    }
};

TEST_F(SendQueueTest, AnEnvelopeIsKeptOnlyWhenSendingItLaterMayWork) {
    struct Case {
        support::PublisherServer::Reply reply;
        bool kept;
        std::optional<std::string> url;
    };
    // Kept are the answers that may change with time: 408, 429, the 5xx range, a connection broken
    // off or refused. Other 4xx codes, an endless answer and an address that cannot be used would
    // fail again, so those envelopes are dropped.
    const Case cases[] = {
        {{.status = 200}, false},
        {{.status = 400}, false},
        {{.status = 404}, false},
        {{.status = 408}, true},
        {{.status = 429}, true},
        {{.status = 500}, true},
        {{.status = 599}, true},
        {{.misbehaviour = Misbehaviour::BreakOff}, true},
        {{.misbehaviour = Misbehaviour::Flood}, false},
        {{}, true, "http://127.0.0.1:1"},
        {{}, false, "ftp://127.0.0.1"},
        {{}, false, ""},
    };
    for (const Case& row : cases) {
        // A row that keeps its envelope would otherwise pass it on to the next row's count.
        disk.Remove(kDataFile);
        server.AnswerLogs(row.reply);
        Load({.dataWarehouseUrl = row.url.value_or(server.Url())}).sdk.BeforeFirstScene();
        EnqueueLevels(1, 1);
        MessageSender::Instance().FlushQueue();
        Quit();
        EXPECT_EQ(ParkedLevels().size(), row.kept ? 1U : 0U) << "row " << &row - cases;
    }
}

TEST_F(SendQueueTest, AnEnvelopeWhoseRequestTimedOutOrWasCancelledIsKept) {
    for (const engine::HttpError error : {engine::HttpError::TimedOut, engine::HttpError::Cancelled}) {
        disk.Remove(kDataFile);
        {
            // Uses the engine's scripted HTTP client, as a real timeout would take too long. The
            // inner scope ends the SDK before the engine, and both before the file is read.
            support::TestEngine offline(1, disk.Share());
            offline.http.Answer("warehouse", engine::HttpResponse::Failure(error, "gave up"));
            Sdk sdk({.dataWarehouseUrl = "https://warehouse.example"});
            sdk.BeforeFirstScene();
            EnqueueLevels(1, 1);
            MessageSender::Instance().FlushQueue();
            // The single envelope goes back into the queue after a failure and is tried until
            // three have failed in a row. It must still be parked once, not three times.
            EXPECT_THAT(offline.http.Requests("/level-log"), SizeIs(3));
        }
        EXPECT_THAT(ParkedLevels(), ElementsAre(1));
    }
}

TEST_F(SendQueueTest, ThreeFailuresInARowEndTheFlushAndSlowItDown) {
    server.AnswerLogs({.status = 503});
    LoadOnline().sdk.BeforeFirstScene();
    EnqueueLevels(1, 4);
    // Taking the flush out of the loop's queue lets the test invoke it at a chosen moment and read
    // its interval.
    const auto flush =
        std::dynamic_pointer_cast<RepeatAction>(*ActionLoop::Instance().actionQueue.TryDequeue());
    ASSERT_EQ(flush->TimeSpan(), 5s);

    flush->Invoke();
    EXPECT_EQ(flush->TimeSpan(), 30s);
    Quit();
    EXPECT_THAT(server.Requests("/level-log"), SizeIs(3));
    // A failed envelope moves to the back: after 1, 2 and 3 have failed, 4 is in front.
    EXPECT_THAT(ParkedLevels(), ElementsAre(4, 1, 2, 3));
}

TEST_F(SendQueueTest, TheNewestLogsOfAnOutageArriveInTheNextRunEvenIfItLogsNothing) {
    server.AnswerLogs({.status = 503});
    // The day is already on record, so the second run has no retention log of its own to set the
    // sending going.
    disk.Write(kDataFile, R"({"LATEST_DATE":"\"2024-03-05\""})");
    LoadOnline().sdk.BeforeFirstScene();
    app->RunFrames(5);
    EnqueueLevels(1, 120);
    app->SetFocused(false);
    // These come after the stop has parked the others, so the quit has to merge them with the
    // saved list. Of 150 levels the newest 101 remain, which is 50 to 150.
    EnqueueLevels(121, 150);
    Quit();
    ASSERT_THAT(ParkedLevels(), SizeIs(101));

    server.AnswerLogs({});
    LoadOnline().StartUp();
    const std::vector<Json> levels = AwaitMessages("/level-log", 101);
    EXPECT_EQ(levels.front()["level"], 50);
    EXPECT_EQ(levels.back()["level"], 150);
    Quit();
    EXPECT_THAT(ParkedLevels(), IsEmpty());
}

TEST_F(SendQueueTest, AStopParksWhatItsHandlersQueueBesideAnEarlierRunsList) {
    for (const bool queueExists : {true, false}) {
        disk.Remove(kDataFile);
        Load().Begin();
        EnqueueLevels(1, 1);
        // Loading again quits the first run, which parks level 1 as the earlier list.
        Load().Begin();
        app->RunFrames(5);
        // The sender is created on first use. In the second pass that first happens during the
        // stop, when the resource sum is queued, and it must not overwrite the earlier list.
        if (queueExists) {
            MessageSender::Instance();
        }
        DWHLog::Log().ResourceLog(FlowType::Source, "level", "win", "coin", 10);
        app->SetFocused(false);

        EXPECT_THAT(ParkedLevels(), ElementsAre(1));
        EXPECT_THAT(Parked("DwhResourceLog", "amount"), ElementsAre(10));
        // The run has to end before the next pass removes the file, because quitting may write it
        // again.
        Quit();
    }
}

TEST_F(SendQueueTest, AQuitAfterAStopSavesWhatCameSince) {
    Load().StartUp();
    EnqueueLevels(1, 1);
    app->SetFocused(false);
    DWHLog::Log().LevelLog(2, 1s, 0, "normal", LevelStatus::Pass);
    DWHLog::Log().ResourceLog(FlowType::Source, "level", "win", "coin", 10);
    Quit();

    EXPECT_THAT(ParkedLevels(), ElementsAre(1, 2));
    EXPECT_THAT(Parked("DwhResourceLog", "amount"), ElementsAre(10));
    // Numbers start at 0, so 0 as the last one used shows that the stop logged the play time and
    // the quit added no second log.
    EXPECT_EQ(Stored("DwhSessionLogapp_id"), 0);
}

TEST_F(SendQueueTest, AQuitWaitsForThePlayTimeLog) {
    LoadOnline().StartUp();
    Quit();
    EXPECT_THAT(server.Messages("/session-log"), SizeIs(1));
    EXPECT_THAT(Parked("DwhSessionLog", "gameMode"), IsEmpty());
}

TEST_F(SendQueueTest, AServerThatNeverFinishesStopsNeitherFramesNorTheQuit) {
    server.AnswerLogs({.misbehaviour = Misbehaviour::Trickle});
    LoadOnline().StartUp();
    // Makes sure the request is under way, so the quit has to cut it off and park its envelope.
    ASSERT_TRUE(app->AwaitThreads([&] { return !server.Requests("/retention-log").empty(); }));
    app->RunFor(20s);
    QuitBeforeAnyTimeOut();
    EXPECT_THAT(Parked("DwhRetentionLog", "day"), ElementsAre(0));
    EXPECT_THAT(Parked("DwhSessionLog", "gameMode"), ElementsAre("USER_TOTAL_TIME"));

    server.AnswerConfig({.misbehaviour = Misbehaviour::Hang});
    LoadOnline().Begin();
    // The first run already made one config request, so the second one belongs to this run.
    ASSERT_TRUE(app->AwaitThreads([&] { return server.Requests(server.kConfigPath).size() == 2; }));
    app->RunFor(20s);
    EXPECT_EQ(TaviskMain::InitState(), ExecState::Processing);
    QuitBeforeAnyTimeOut();
    EXPECT_THAT(Stored("Request_Queue"), SizeIs(2));
}

} // namespace
} // namespace publisher
