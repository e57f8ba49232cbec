/*
 * Checks when delayed calls fire, by letting each add its letter to a trace while game time is
 * frozen and then released.
 */
#include "core/delayed_calls.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;

struct Owner : engine::Component {};

struct DelayedCallsTest : testing::Test, support::TestEngine {
    engine::Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    Owner& owner = Spawn<Owner>();
    std::string trace;
};

TEST_F(DelayedCallsTest, OnlyTheGameTimeDelayWaitsForAFrozenGame) {
    engine::Time::Instance().SetScale(0);
    Extensions::StartDelayMethod(owner, 0.1s, Note('g'));
    Extensions::StartDelayMethodRealTime(owner, 0.1s, Note('r'));
    Extensions::DelayMethodAfterFrame(owner, 2, Note('2'));
    Extensions::DelayMethodAfterFrame(owner, 0, Note('0'));
    // A delay of zero frames runs at once, while two frames need both RunFrames calls below.
    EXPECT_EQ(trace, "0");

    RunFrames();
    EXPECT_EQ(trace, "0");
    RunFrames();
    EXPECT_EQ(trace, "02");
    // Real time goes on at scale 0, so r arrives, but g still has its full 0.1 s of game time to
    // wait.
    RunFor(1s);
    EXPECT_EQ(trace, "02r");

    engine::Time::Instance().SetScale(1);
    RunFor(0.1s);
    EXPECT_EQ(trace, "02rg");
}

} // namespace
