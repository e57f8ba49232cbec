/*
 * Walks the button of each booster through its states: locked below its level, armed by a click,
 * counted down with each use and, when none are left, leading to the shop. The test clicks the
 * interface, but ends the armed state by calling BoosterController itself.
 */
#include "gameplay/boosters/booster_controller.h"
#include "support/screens_test.h"

namespace {

using support::IsShown;
using support::ShownText;

using BoosterButtonTest = ScreensTest;

TEST_F(BoosterButtonTest, ABoosterGoesFromLockedToArmedToSoldOut) {
    struct Booster {
        std::string name;
        int unlockLevel;
        int stock;
        std::string instruction;
        std::string price;
    };
    BoosterController& controller = *Puzzle().boosterController;
    for (const Booster& booster : {Booster{"ScrewDriver", 4, 2, "Tap a bolt to\nremove it", "2000"},
                                   Booster{"Bomb", 9, 1, "Tap an iron bar to\nremove it", "3000"}}) {
        SCOPED_TRACE(booster.name);
        const std::string button = "Boosters/" + booster.name;
        LoadLevel(booster.unlockLevel - 1);
        EXPECT_TRUE(IsShown(button + "/Lock"));
        Click(button);
        EXPECT_EQ(ShownText("Notice/Message"), fmt::format("Unlock item at\nlevel {}", booster.unlockLevel));
        // The click is reported even while the booster is locked.
        EXPECT_EQ(fakes.analytics.events.Lines().back(), "button_click_booster_" + booster.name);

        LoadLevel(booster.unlockLevel);
        EXPECT_FALSE(IsShown(button + "/Lock"));
        Click(button);
        EXPECT_EQ(ShownText("ArmedBooster"), booster.instruction);
        EXPECT_FALSE(IsShown("Boosters"));
        // Cancelling uses nothing up: the loop below starts from the full stock.
        controller.FinishBooster(false);
        EXPECT_FALSE(IsShown("ArmedBooster"));

        for (int left = booster.stock; left > 0; --left) {
            EXPECT_EQ(ShownText(button), std::to_string(left));
            Click(button);
            controller.FinishBooster(true);
            // The repeated call must not take a second item. For a stock of 2 the button reads 2,
            // then 1, then "+".
            controller.FinishBooster(true);
        }
        EXPECT_EQ(ShownText(button), "+");
        Click(button);
        EXPECT_FALSE(controller.IsActivating());
        EXPECT_EQ(ShownText("Shop/Title"), booster.name);
        EXPECT_EQ(ShownText("Shop/Buy"), booster.price);
    }
}

} // namespace
