/*
 * Checks what a click does on a button set up through Extension::AddListener, in order: play the
 * click sound, run the action, then report the button's name to analytics.
 */
#include "core/button_clicks.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "app/sound_service.h"
#include "data/db_controller.h"
#include "support/service_bench.h"

namespace {

using testing::ElementsAre;

struct TrackedButton : testing::Test, support::ServiceBench {
    TrackedButton() {
        Spawn<DBController>();
        app::BuildSoundService();
        StartAnalytics();
    }
};

TEST_F(TrackedButton, SoundsAndActsAndIsReportedUnlessItIsNamelessOrFails) {
    const struct {
        std::string name;
        bool fails;
    } buttons[] = {{"daily", false}, {"", false}, {"broken", true}};

    for (const auto& each : buttons) {
        audio.played.clear();
        auto& button = Spawn<engine::Button>();
        const auto act = [&] {
            EXPECT_THAT(audio.played, ElementsAre("sounds/click")) << each.name;
            // Goes into the same transcript as the analytics events, so the list at the end also
            // proves that the report follows the action. The nameless and the throwing button
            // leave just "action".
            fakes.analytics.events.Add("action");
            if (each.fails) {
                throw std::runtime_error("failed");
            }
        };
        Extension::AddListener(button, act, each.name);
        // RunGuarded returns false when the action throws, as the third button's does.
        EXPECT_EQ(engine::RunGuarded([&] { button.onClick.Raise(); }), !each.fails);
    }
    EXPECT_THAT(fakes.analytics.events.Lines(),
                ElementsAre("action", "button_click_daily", "action", "action"));
}

} // namespace
