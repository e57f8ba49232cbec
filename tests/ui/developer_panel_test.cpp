/*
 * Operates the hidden panel through taps and typed text on a loaded level. The tests cover the
 * taps that open it, the code that uncovers its actions and the entry of a level number. The
 * helpers run time on after each step, so that a popup has opened or closed before the next.
 */
#include <gmock/gmock.h>

#include "support/puzzle_driver.h"
#include "support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
using support::IsClickable;
using support::IsShown;

class DeveloperPanel : public testing::Test, public support::PuzzleDriver {
protected:
    DeveloperPanel() {
        settings.accessCode = "7z";
        LoadLevel(kPlainLevel);
        RunFor(1s);
    }

    void TapHiddenButton(int times) {
        for (int i = 0; i < times; ++i) {
            support::Click(*this, "CheatButton");
        }
    }

    /// Opens the panel and waits until it stands.
    void Open() {
        TapHiddenButton(5);
        RunFor(2s);
    }

    void TypeInto(std::string_view field, std::string_view text) {
        support::Click(*this, field);
        support::Type(*this, text);
        RunFor(0.5s);
    }

    void Press(std::string_view button) {
        support::Click(*this, button);
        RunFor(0.5s);
    }
};

// The first four taps and the waits last just over two seconds, so the next four begin a new count
// and the one after them is its fifth. A limit measured from the latest tap would have opened the
// panel earlier.
TEST_F(DeveloperPanel, OpensOnlyOnFiveTapsWithinTwoSecondsOfTheFirst) {
    TapHiddenButton(1);
    RunFor(1.5s);
    TapHiddenButton(3);
    RunFor(0.5s);
    TapHiddenButton(4);
    EXPECT_FALSE(IsShown("CheatPopup"));

    TapHiddenButton(1);
    EXPECT_TRUE(IsShown("CheatPopup"));
    EXPECT_FALSE(IsShown("GameplayUIToggle") || IsShown("OpenSelector") || IsShown("LevelSelector/Popup"));
}

TEST_F(DeveloperPanel, AWrongCodeClosesItAndTheRightOneUncoversTheActionsForGood) {
    Open();
    // A character outside ASCII leaves the panel open, whereas a wrong "q" closes it at once,
    // though the code has two characters.
    TypeInto("CodeField", "é");
    EXPECT_TRUE(IsShown("CheatPopup"));
    TypeInto("CodeField", "q");
    EXPECT_FALSE(IsShown("CheatPopup"));

    Open();
    EXPECT_FALSE(IsClickable("CheatPopup/Go"));
    TypeInto("CodeField", "7z");
    EXPECT_TRUE(IsClickable("CheatPopup/Go"));

    Press("CheatPopup/Close");
    Open();
    EXPECT_TRUE(IsClickable("CheatPopup/Go"));
}

TEST_F(DeveloperPanel, TheLevelActionNeedsANumberAndLeavesTheGameAlone) {
    Open();
    TypeInto("CodeField", "7z");
    TypeInto("LevelField", "12x");
    Press("CheatPopup/Go");
    EXPECT_TRUE(IsShown("CheatPopup"));

    // The backspace turns "12x" into "12", which is accepted: the panel closes, yet the puzzle
    // stays on its level.
    TypeInto("LevelField", "\b");
    Press("CheatPopup/Go");
    EXPECT_FALSE(IsShown("CheatPopup"));
    EXPECT_EQ(Puzzle().Level(), kPlainLevel);
}

} // namespace
