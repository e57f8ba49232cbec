/*
 * Checks when scheduled actions may run, on which thread, and how their outcome is read. Timing
 * tests move the test clock by hand or run frames for a set time, so no real waiting is involved.
 * The thread test uses real threads and keeps running frames until their work is done.
 */
#include <future>
#include <stdexcept>

#include "engine/scene/time.h"
#include "publisher/core/chain_actions.h"
#include "publisher/core/end_actions.h"
#include "publisher/core/toolkit/result_actions.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

using namespace std::chrono_literals;

using ActionTest = OnlineSdkTest;

TEST_F(ActionTest, GatesHoldWorkBackUntilTheyOpen) {
    Load().Begin();
    std::string ran;
    Schedule<DelayAction>([&] { ran += "delayed "; }, 4s);
    Schedule<WaitInit>([&] { ran += TaviskMain::InitComplete() ? "gated " : "early "; });
    Schedule<WaitInit>([&] { ran += "cancelled "; })->Cancel();
    // The exception stays in the action for the caller to look up, and the loop goes on to run the
    // others.
    const auto failing = Schedule<UnitAction>([] { throw std::runtime_error("broken"); });

    app->RunFor(3.5s);
    EXPECT_EQ(ran, "gated ");
    EXPECT_TRUE(failing->Exception());
    EXPECT_FALSE(failing->Done());

    // The delay follows scaled time: after 3.5 s, the 5 s at scale 0 add nothing, and one more
    // second passes the 4 s mark.
    engine::Time::Instance().SetScale(0);
    app->RunFor(5s);
    EXPECT_EQ(ran, "gated ");

    engine::Time::Instance().SetScale(1);
    app->RunFor(1s);
    EXPECT_EQ(ran, "gated delayed ");
}

TEST_F(ActionTest, RepeatsCountFromTheEndOfARunAndSchedulesFromItsStart) {
    Load();
    int runs = 0;
    // The run itself takes 2 s of a 5 s span. Counted from its end, 5 s remain; counted from its
    // start, 3 s.
    const auto twoSeconds = [&] {
        ++runs;
        app->clock.Advance(2s);
    };
    const std::pair<std::shared_ptr<EndAction>, std::chrono::seconds> cases[] = {
        {std::make_shared<RepeatAction>(twoSeconds, 5s), 5s},
        {std::make_shared<ScheduleAction>(twoSeconds, 5s), 3s},
    };
    for (const auto& [action, rest] : cases) {
        runs = 0;
        ASSERT_TRUE(action->CanInvoke());
        action->Invoke();
        // Setting the local clock back a day must not postpone the next run.
        app->clock.SetLocalNow(app->clock.LocalNow() - 24h);
        app->clock.Advance(rest - 1ms);
        EXPECT_FALSE(action->CanInvoke());
        app->clock.Advance(1ms);
        EXPECT_TRUE(action->CanInvoke());

        action->Cancel();
        action->Invoke();
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(ActionTest, WorkRunsOnAPoolThreadAndComesBackToTheMainOne) {
    LoadOnline().StartUp();
    const auto whichThread = [] {
        return std::make_shared<UnitActionOf<std::thread::id>>(std::this_thread::get_id);
    };
    const auto pooled = Schedule<WaitInitOf<std::thread::id>>(whichThread());
    const auto handedBack = Schedule<MainThreadActionOf<std::thread::id>>(whichThread());
    auto awaited = std::async(std::launch::async, [&] {
        return std::make_shared<MainThreadActionOf<std::thread::id>>(whichThread())->TryInvoke();
    });

    // Frames have to run here before awaited.get() is called: the async thread waits for the main
    // thread to do its work, so blocking the main one first would deadlock.
    ASSERT_TRUE(app->AwaitThreads([&] {
        return pooled->Done() && handedBack->Done() && awaited.wait_for(0s) == std::future_status::ready;
    }));
    EXPECT_NE(pooled->Result(), std::this_thread::get_id());
    EXPECT_EQ(handedBack->Result(), std::this_thread::get_id());
    EXPECT_EQ(awaited.get(), std::this_thread::get_id());
}

TEST_F(ActionTest, AResultIsGivenOnlyOnceItsGateIsOpen) {
    Load();
    DelayActionOf<int> delayed(std::make_shared<UnitActionOf<int>>([] { return 7; }), 1s);
    EXPECT_EQ(delayed.TryInvoke(), std::nullopt);
    app->clock.Advance(1s);
    EXPECT_EQ(delayed.InvokeAndGet(), 7);
}

} // namespace
} // namespace publisher
