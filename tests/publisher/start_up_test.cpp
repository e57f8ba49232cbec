/*
 * Drives the publisher's start-up and its pause, focus and quit events through a simulated app,
 * and checks which callbacks run and in what order. Handlers, participants and the essential
 * append words to one shared trace, which a test then compares as a whole. Registrations come
 * before the app is started, and simulated time is run in between so that coroutine steps can
 * proceed. The last two tests look at threads instead: which one is recorded as the main one, and
 * whether a run without addresses starts any.
 */
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

#include "publisher/dwh/dwh_log.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

std::vector<std::string> trace;

struct Essential : ITEssential {
    void OnPreContinue() override { trace.emplace_back("pre-continue"); }
    void OnPostStop() override { trace.emplace_back("post-stop"); }
};

// Yields once before it throws, so that the exception comes from a later resumption of the
// coroutine and not from its first step.
struct FailingParticipant : ITInit {
    Steps Init() override {
        co_yield {};
        throw std::runtime_error("broken");
    }
};

struct Participant : ITInit {
    Steps Init() override {
        // The word records the state at the moment this participant runs, which tells whether an
        // earlier one had failed by then.
        trace.emplace_back(TaviskMain::InitState() == ExecState::Failed ? "after a failure" : "participant");
        co_return;
    }
};

class StartUpTest : public SdkTest {
protected:
    StartUpTest() {
        // The trace is a global that outlives a test, so words left by an earlier one in the same
        // process must go before loading.
        trace.clear();
        Load();
    }
};

TEST_F(StartUpTest, GoesOnPastAFailingParticipantAndRunsOnce) {
    TaviskMain::RegisterParticipant<FailingParticipant>();
    TaviskMain::RegisterParticipant<Participant>();
    TaviskMain::OnInitComplete().Add([] { trace.emplace_back("complete"); });

    app->Begin();
    TaviskMain::Init();
    app->RunFor(3s);
    // Start-up has finished by now, so a second call must add neither another participant's word
    // nor another "complete".
    TaviskMain::Init();
    app->RunFor(3s);

    EXPECT_TRUE(TaviskMain::InitComplete());
    EXPECT_THAT(trace, ElementsAre("after a failure", "complete"));
}

TEST_F(StartUpTest, CanBeRunAgainAfterACompletionHandlerFailed) {
    TaviskMain::RegisterParticipant<Participant>();
    const auto handler = TaviskMain::OnInitComplete().Add([] { throw std::runtime_error("broken"); });
    app->Begin();
    app->RunFor(3s);
    ASSERT_EQ(TaviskMain::InitState(), ExecState::Failed);

    TaviskMain::OnInitComplete().Remove(handler);
    TaviskMain::Init();
    app->RunFor(3s);

    EXPECT_TRUE(TaviskMain::InitComplete());
    // The participant runs in both attempts. The second word is not "after a failure", so the
    // failed state has been left before participants run again.
    EXPECT_THAT(trace, ElementsAre("participant", "participant"));
}

TEST_F(StartUpTest, PauseFocusAndQuitMakeOneStopAndOneContinue) {
    TaviskMain::RegisterEssential<Essential>();
    TaviskMain::OnGameStop().Add([] {
        trace.emplace_back("stop");
        // The exception shows that "post-stop" still follows when a stop handler fails.
        throw std::runtime_error("broken");
    });
    TaviskMain::OnGameContinue().Add([] { trace.emplace_back("continue"); });
    app->StartUp();

    engine::Hold pause = engine::Application::Instance().HoldPaused();
    app->SetFocused(false);
    // The two reasons to stop overlap: focus is already lost when the hold ends, so the game may
    // continue only once focus returns. The quit likewise comes after a loss of focus and adds no
    // second stop.
    pause.reset();
    app->SetFocused(true);
    app->SetFocused(false);
    app->core.Quit();

    EXPECT_THAT(trace, ElementsAre("stop", "post-stop", "pre-continue", "continue", "stop", "post-stop"));
    EXPECT_FALSE(TaviskMain::ApplicationRunning());
}

TEST_F(StartUpTest, EachAppEventRecordsTheThreadThatRunsTheFrames) {
    app->StartUp();
    engine::Hold pause;
    const std::vector<std::function<void()>> events{
        [&] {
            pause = engine::Application::Instance().HoldPaused();
            app->RunFrames();
        },
        [&] {
            pause.reset();
            app->RunFrames();
        },
        [&] { app->SetFocused(false); },
        [&] { app->SetFocused(true); },
        [&] { app->core.Quit(); },
    };
    // Every other event comes from another thread, so that each one changes what was recorded before it.
    bool elsewhere = true;
    for (const auto& event : events) {
        std::thread::id raisedOn;
        const auto raise = [&] {
            event();
            raisedOn = std::this_thread::get_id();
        };
        if (elsewhere) {
            // Joining at once keeps the events from overlapping and lets raisedOn be read without
            // a lock.
            std::thread(raise).join();
        } else {
            raise();
        }
        EXPECT_EQ(TaviskMain::MainThreadId(), raisedOn);
        elsewhere = !elsewhere;
    }
}

TEST_F(StartUpTest, WithoutAddressesItStartsNoThreadSaysNothingAndKeepsNothing) {
    const auto threads = [] {
        // Linux lists one entry in this folder for each thread of the process, so the distance to
        // the end iterator is the thread count.
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    };
    const auto threadsBefore = threads();
    app->StartUp();
    for (int level = 1; level <= 20; ++level) {
        DWHLog::Log().LevelLog(level, 5s, 0, "normal", LevelStatus::Pass);
        DWHLog::Log().ResourceLog(FlowType::Source, "level", "win", "coin", 10);
        app->RunFor(1s);
    }
    // Leaves time after the last level for anything delayed to start a thread or write to the log
    // before the checks.
    app->RunFor(15s);
    app->SetFocused(false);

    EXPECT_EQ(threads(), threadsBefore);
    EXPECT_THAT(app->log.Lines(), testing::IsEmpty());
    EXPECT_EQ(Stored("Request_Queue"), Json::array());
    EXPECT_EQ(Stored("Analytic_SDK_Data_Max_Level"), 20);
}

} // namespace
} // namespace publisher
