/*
 * Drives coroutines over simulated frames and checks when each wait ends, how a routine stops and
 * where its exceptions go. Runner's routines write frame numbers into the shared frames list,
 * which the tests inspect and empty between cases. A simulated frame lasts a sixtieth of a second,
 * so 0.1 s at scale 1 takes six.
 */
#include "engine/scene/routine.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/base/delegate.h"
#include "engine/scene/time.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Runner : Component {
    /// Notes the frame in which each wait ends.
    Routine Repeat(Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            co_await wait;
            frames.push_back(Time::Instance().Frame());
        }
    }

    // Waits once before it acts, so StartRoutine has already returned the id when action uses it.
    // The frame noted after the action shows that the current step runs to its end; a second one
    // would show that the routine outlived the stop.
    Routine DoThenGoOn(Action action) {
        co_await NextFrame();
        action();
        frames.push_back(Time::Instance().Frame());
        co_await Repeat(NextFrame(), 1);
    }

    // The zeros are markers, not frame numbers. The first failure comes in frame 1 and is caught,
    // the 0.1 s wait then ends in frame 1 + 6 = 7, and the second failure leaves the routine, so
    // the last zero is not written.
    Routine SurviveAFailure() {
        const Action fail = [] { throw std::runtime_error("inner"); };
        try {
            co_await DoThenGoOn(fail);
        } catch (const std::runtime_error&) {
            frames.push_back(0);
        }
        co_await Repeat(WaitForSeconds(0.1s), 1);
        co_await DoThenGoOn(fail);
        frames.push_back(0);
    }

    std::vector<std::uint64_t> frames;
};

struct RoutineTest : testing::Test, support::TestEngine {
    Runner& runner = Spawn<Runner>();
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    struct Case {
        const char* name;
        Wait wait;
        float timeScale;
        std::vector<std::uint64_t> framesAfterStart;
    };
    // A wait counts on from the moment the last one was due, not from the frame that noticed it.
    // With 0.11 s, or 6.6 frames, the three are due at 6.6, 13.2 and 19.8 and end in frames 7, 14
    // and 20 rather than 21.
    const std::vector<Case> cases = {
        {"next frame", NextFrame(), 0, {1, 2, 3}},
        {"end of frame", WaitForEndOfFrame(), 0, {1, 2, 3}},
        {"zero seconds", WaitForSeconds(0s), 0, {1, 2, 3}},
        {"shorter than a frame", WaitForSeconds(0.01s), 1, {1, 2, 3}},
        {"whole frames", WaitForSeconds(0.1s), 1, {6, 12, 18}},
        {"odd lengths add up", WaitForSeconds(0.11s), 1, {7, 14, 20}},
        {"half speed", WaitForSeconds(0.1s), 0.5F, {12, 24, 36}},
        {"frozen", WaitForSeconds(0.1s), 0, {}},
        {"real time", WaitForSecondsRealtime(0.1s), 0, {6, 12, 18}},
        {"odd real lengths add up", WaitForSecondsRealtime(0.11s), 0, {7, 14, 20}},
    };
    for (const Case& each : cases) {
        Time::Instance().SetScale(each.timeScale);
        const std::uint64_t start = Time::Instance().Frame();
        runner.StartRoutine(runner.Repeat(each.wait, 3));
        RunFrames(60);
        runner.StopAllRoutines();

        for (std::uint64_t& frame : runner.frames) {
            frame -= start;
        }
        EXPECT_EQ(std::exchange(runner.frames, {}), each.framesAfterStart) << each.name;
    }
}

TEST_F(RoutineTest, ARoutineThatStopsItselfOrItsOwnerRunsOnlyToItsNextWait) {
    RoutineId id = RoutineId::None;
    const std::vector<Action> ways = {
        [&] { Component::StopRoutine(id); },
        [&] { runner.StopAllRoutines(); },
        [&] { runner.Owner().SetActive(false); },
    };
    for (const Action& stop : ways) {
        id = runner.StartRoutine(runner.DoThenGoOn(stop));
        RunFrames();
        // Waking the owner again must not bring a stopped routine back.
        runner.Owner().SetActive(true);
        RunFrames(3);
        EXPECT_EQ(std::exchange(runner.frames, {}).size(), 1U);
    }
}

TEST_F(RoutineTest, AnAwaitedRoutinesFailureReachesTheOuterOneAndElseTheLog) {
    runner.StartRoutine(runner.SurviveAFailure());
    RunFrames(20);

    EXPECT_THAT(runner.frames, ElementsAre(0, 7));
    EXPECT_THAT(log.Errors(), ElementsAre("inner"));
}

} // namespace
} // namespace engine
