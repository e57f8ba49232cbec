/*
 * Checks that a click plays its sound, runs the action and then reports to analytics, even when
 * the button has no name.
 */
#include <gmock/gmock.h>

#include "analytics/base_tracking.h"
#include "core/toolkit/extension.h"
#include "data/game_manager.h"
#include "support/fake_services.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

TEST(PlayClick, SoundsActsAndThenReportsEvenWithoutAName) {
    support::FakeServices fakes;
    const services::InstalledServices installed(fakes.TakeServices());
    support::TestEngine run;
    run.Spawn<GameManager>();
    run.Spawn<HaldivernTracking>().Init();
    run.RunFrames(2);

    // The action writes to the same event log as the analytics fake, which makes their order
    // visible.
    Extension::PlayClick([&] { fakes.analytics.events.Add("action"); }, "");
    EXPECT_THAT(run.audio.played, ElementsAre("sounds/click"));
    EXPECT_THAT(fakes.analytics.events.Lines(), ElementsAre("action", testing::StartsWith("button_click_")));
}

} // namespace
