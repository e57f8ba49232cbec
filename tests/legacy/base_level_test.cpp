/*
 * Checks how a level and its experience settle after a gain, a loss or a direct change, and which
 * events are raised on the way. A small subclass with flat costs writes its events into one
 * string, so their order and number are compared along with the result.
 */
#include "legacy/levels/base_level.h"

#include <limits>

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace legacy {
namespace {

/// Levels 1 to 3 of 100 each; it writes down its events.
struct FlatLevels : BaseLevel {
    FlatLevels() {
        SetLevelMin(1);
        SetLevelMax(3);
        OnEntityExpGain.Add(
            [this](BaseLevel&, ExpGainEventArgs gain) { events += fmt::format("exp {}; ", gain.ExpGained); });
        OnEntityLevelUp.Add(Note("up"));
        OnEntityLevelDown.Add(Note("down"));
        OnEntityLevelChange.Add(Note("change"));
    }

    int GetExpRequiredForLevel(int /*level*/) const override { return 100; }

    // The name is kept as a bare pointer, so it must outlive the delegate, as a literal does.
    engine::Delegate<BaseLevel&, LevelChangeEventArgs> Note(const char* name) {
        return [this, name](BaseLevel&, LevelChangeEventArgs change) {
            events += fmt::format("{} {}>{}; ", name, change.OldLevel, change.NewLevel);
        };
    }

    std::string events;
};

TEST(BaseLevel, SettlesWithinItsBoundsAndAnnouncesEveryStep) {
    const support::TestEngine engine;
    using State = std::pair<int, int>; // level, experience
    // From level 1, 250 points pay for two levels and leave 50; the change is announced once,
    // after both steps. Losing 50 at level 2 with 30 borrows from level 1: 30 + 100 - 50 = 80. At
    // the bounds, experience stops at 100 or 0, and the step event repeats the same level without
    // a change event. SetLevel(1, false) keeps the 100 points, which at once pay for level 2.
    const struct {
        State before;
        void (*act)(BaseLevel&);
        State after;
        const char* events;
    } cases[] = {
        {{1, 0}, [](BaseLevel& it) { it.ModifyExp(250); }, {3, 50}, "exp 250; up 1>2; up 2>3; change 1>3; "},
        {{3, 50},
         [](BaseLevel& it) { it.ModifyExp(std::numeric_limits<int>::max()); },
         {3, 100},
         "exp 2147483647; up 3>3; "},
        {{2, 30}, [](BaseLevel& it) { it.ModifyExp(-50); }, {1, 80}, "exp -50; down 2>1; change 2>1; "},
        {{1, 10}, [](BaseLevel& it) { it.ModifyExp(-50); }, {1, 0}, "exp -50; down 1>1; "},
        {{3, 40}, [](BaseLevel& it) { it.SetLevel(2); }, {2, 0}, "exp -40; change 3>2; "},
        {{3, 100}, [](BaseLevel& it) { it.SetLevel(1, false); }, {2, 0}, "up 1>2; change 3>2; "},
        {{1, 10}, [](BaseLevel& it) { it.IncreaseCurrentLevel(); }, {2, 10}, "up 1>2; change 1>2; "},
        {{1, 10}, [](BaseLevel& it) { it.DecreaseCurrentLevel(); }, {1, 0}, "down 1>1; "},
    };
    for (const auto& [before, act, after, events] : cases) {
        auto& levels = engine.Spawn<FlatLevels>();
        levels.AssignLevel(before.first);
        levels.SetCurrentExp(before.second);
        // Forgets what the setup raised, so that only the events of the act are compared.
        levels.events.clear();

        act(levels);
        EXPECT_EQ(State(levels.Level(), levels.ExpCurrent()), after) << events;
        EXPECT_EQ(levels.events, events);
    }
}

} // namespace
} // namespace legacy
