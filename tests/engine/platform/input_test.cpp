/*
 * Reports touches straight to the Input singleton and checks which phases the game sees, one frame
 * at a time.
 */
#include "engine/platform/input.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

struct InputTest : testing::Test, support::TestEngine {
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            for (const Touch& touch : input.Touches()) {
                phases.push_back(touch.phase);
            }
        }
        return phases;
    }

    Input& input = Input::Instance();
};

// Four reports in one frame are spread over several: Began, then Ended, which swallows the Moved
// before it, then the second Began, and Stationary once nothing new arrives.
TEST_F(InputTest, TapsWithinOneFrameAreAllSeenToBegin) {
    for (const TouchPhase phase : {Began, Moved, Ended, Began}) {
        input.Report({0, phase});
    }
    EXPECT_THAT(PhasesOver(4), ElementsAre(Began, Ended, Began, Stationary));
}

TEST_F(InputTest, TheTouchThatEndsACaptureDoesNotReachTheGame) {
    Hold hold = input.Capture();
    input.Report({0, Began});
    RunFrames();
    hold.reset();

    // Releasing the hold does not bring the touch back within this frame; it shows from the next
    // one on.
    EXPECT_THAT(input.Touches(), IsEmpty());
    EXPECT_EQ(input.AllTouches().size(), 1U);
    EXPECT_THAT(PhasesOver(1), ElementsAre(Stationary));
}

} // namespace
} // namespace engine
