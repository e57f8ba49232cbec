/*
 * Follows a stat's value through modifiers, levels, links to other stats and the collection that
 * holds them. Some changes wait for an explicit update while others travel at once through change
 * events, and the tests pin down which is which. They also check that cleared or destroyed parts
 * stop listening.
 */
#include <limits>

#include <gmock/gmock.h>

#include "legacy/stats/stat_collection.h"
#include "legacy/stats/vital.h"
#include "support/log_capture.h"

namespace legacy {
namespace {

using testing::ElementsAre;

// Returned as the base type, so that modifiers of different kinds fit in one list.
template <class Kind>
std::shared_ptr<StatModifier> Mod(float value, bool stacks = true) {
    return std::make_shared<Kind>(value, stacks);
}

TEST(Stats, ModifiersCombineGroupByGroup) {
    const auto add = Mod<StatModBaseAdd>;
    // Percentages within a group add up, and each group builds on the one before. In the first
    // case the base group gives 100 * 0.3 + 8 = 38, half of 138 adds 69, and -3 makes 104. Of the
    // modifiers that don't stack only the largest counts, and never less than 0. It competes with
    // the sum of the stacking ones: 7 beats 5, but 5 + 4 = 9 beats 7.
    const struct {
        std::vector<std::shared_ptr<StatModifier>> mods;
        float effect;
        float value;
    } cases[] = {
        {{Mod<StatModTotalAdd>(-3), Mod<StatModTotalPercent>(0.5F), add(5, false), add(8, false),
          Mod<StatModBasePercent>(0.1F), Mod<StatModBasePercent>(0.2F)},
         104,
         204},
        {{add(-5, false)}, 0, 100},
        {{add(-20000, true)}, -9999, 0},
        {{add(3, false), add(7, false), add(5, true)}, 7, 107},
        {{add(3, false), add(7, false), add(5, true), add(4, true)}, 9, 109},
    };
    for (const auto& [mods, effect, value] : cases) {
        StatModifiable stat;
        stat.SetStatBaseValue(100);
        for (const auto& mod : mods) {
            stat.AddModifier(mod);
        }
        EXPECT_EQ(stat.StatValue(), 100);
        stat.UpdateModifiers();
        EXPECT_FLOAT_EQ(stat.StatModifierValue(), effect);
        EXPECT_FLOAT_EQ(stat.StatValue(), value);
    }
}

TEST(Stats, AChangedModifierUpdatesTheStatsThatStillHoldIt) {
    const auto mod = Mod<StatModBaseAdd>(1);
    StatModifiable twice;
    StatModifiable cleared;
    twice.AddModifier(mod);
    twice.AddModifier(mod);
    cleared.AddModifier(mod);
    // This stat dies at once while the shared modifier lives on, so its listener must go with it.
    std::make_unique<StatModifiable>()->AddModifier(mod);

    mod->SetValue(2);
    // Takes away one of the two entries. The value stays at 4 until the modifier changes again,
    // then counts the remaining entry alone.
    twice.RemoveModifier(*mod);
    cleared.ClearModifiers();
    EXPECT_EQ(twice.StatValue(), 4);
    mod->SetValue(5);
    EXPECT_EQ(twice.StatValue(), 5);
    EXPECT_EQ(cleared.StatValue(), 2);

    twice.RemoveModifier(*mod);
    EXPECT_TRUE(mod->OnValueChange().IsEmpty());
}

TEST(Stats, AnAttributeFollowsItsLevelAndItsLinkedStat) {
    Attribute strength;
    Attribute attack;
    strength.SetStatBaseValue(9);
    attack.SetStatBaseValue(10);
    attack.ScaleStat(3);
    attack.AddLinker(std::make_shared<StatLinkerBasic>(strength, 0.5F));
    EXPECT_EQ(attack.StatBaseValue(), 13);
    attack.UpdateLinkers();
    // The link counts only after the update: 10 + 3 + 9 * 0.5 = 17.5, read as 17.
    EXPECT_EQ(attack.StatBaseValue(), 17);

    strength.ScaleStat(1e30F);
    // The change arrives without another UpdateLinkers call, and the linked value stops at the
    // largest int.
    EXPECT_EQ(attack.StatLinkerValue(), static_cast<float>(std::numeric_limits<int>::max()));

    attack.ClearLinkers();
    EXPECT_TRUE(strength.OnValueChange().IsEmpty()) << "a destroyed linker stops listening";
}

TEST(Stats, StatsThatFeedEachOtherSettle) {
    Attribute first;
    Attribute second;
    first.AddLinker(std::make_shared<StatLinkerBasic>(second, 0.5F));
    second.AddLinker(std::make_shared<StatLinkerBasic>(first, 0.5F));
    // The values run 8, 4, 10, 5. The next step gives 8 + 2.5, which reads as 10 again, so the
    // exchange ends.
    first.ScaleStat(8);
    EXPECT_EQ(first.StatValue(), 10);
    EXPECT_EQ(second.StatValue(), 5);
}

TEST(Stats, AVitalIsBoundedWhenItIsRead) {
    Vital health;
    int changes = 0;
    health.OnCurrentValueChange().Add([&](const engine::Object&) { ++changes; });
    health.SetStatBaseValue(50);

    health.SetStatCurrentValue(80);
    EXPECT_EQ(health.StatCurrentValue(), 50);
    health.SetCurrentValueToMax();
    // The value already read as 50, so setting it to the maximum raises no event.
    EXPECT_EQ(changes, 1);
    health.SetStatCurrentValue(-1);
    EXPECT_EQ(health.StatCurrentValue(), 0);
    EXPECT_EQ(changes, 2);
}

// Attack is a plain stat that can be neither scaled nor modified, while Health can be both. This
// makes each bulk call below act on one and log the other.
struct Hero : StatCollection {
    using StatCollection::CreateOrGetStat;

    Hero() {
        CreateStat<Stat>(StatType::Attack);
        CreateStat<Vital>(StatType::Health);
    }
};

TEST(Stats, ACollectionActsOnTheStatsThatCanAndLogsTheRest) {
    const support::LogCapture log;
    Hero hero;
    const Vital& health = hero.CreateOrGetStat<Vital>(StatType::Health);
    // Asking for an existing stat as the wrong kind throws instead of replacing it.
    EXPECT_THROW(hero.CreateOrGetStat<Vital>(StatType::Attack), std::invalid_argument);

    const auto mod = Mod<StatModBaseAdd>(5);
    hero.AddStatModifier(StatType::Health, mod, true);
    hero.ScaleStatCollection(2);
    // The modifier's 5 took effect at once through the last argument, and the scaling adds 2.
    // Clearing leaves 7 in place until the update brings it down to 2.
    EXPECT_EQ(health.StatValue(), 7);
    hero.ClearStatModifiers();
    EXPECT_EQ(health.StatValue(), 7);
    hero.UpdateStatModifiers();
    EXPECT_EQ(health.StatValue(), 2);

    hero.AddStatModifier(StatType::Shield, mod);
    // A value outside the enum is logged by its number, since it has no name.
    hero.RemoveStatModifier(static_cast<StatType>(99), *mod);
    EXPECT_THAT(
        log.Infos(),
        ElementsAre(
            R"([Stats] Trying to Scale Stat with a non scalable stat "Attack")",
            R"([Stats] Trying to clear Stat Modifiers from non modifiable stat "Attack")",
            R"([Stats] Trying to Update Stat Modifiers for a non modifiable stat "Attack")",
            R"([Stats] Trying to add Stat Modifier to "Shield", but Stats does not contain that stat)",
            R"([Stats] Trying to remove Stat Modifier from "99", but StatCollection does not contain that stat)"));
}

} // namespace
} // namespace legacy
