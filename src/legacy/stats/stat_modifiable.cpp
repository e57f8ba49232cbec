#include "legacy/stats/stat_modifiable.h"

#include <algorithm>
#include <limits>
#include <map>

namespace legacy {
namespace {

/// The combined value of a group never falls below this.
constexpr float kLowestGroupValue = -9999;

struct Group {
    const StatModifier* first = nullptr;
    float stackedSum = 0;
    float bestUnstacked = kLowestGroupValue;
};

} // namespace

float StatModifiable::StatValue() const {
    return std::clamp(StatBaseValue() + _statModValue, 0.0F, std::numeric_limits<float>::max());
}

void StatModifiable::UpdateModifiers() {
    std::map<int, Group> groups;
    for (const auto& mod : _statMods.Items()) {
        Group& group = groups.try_emplace(mod->Order(), Group{mod.get()}).first->second;
        if (mod->Stacks()) {
            group.stackedSum += mod->Value();
        } else {
            group.bestUnstacked = std::max(group.bestUnstacked, mod->Value());
        }
    }

    _statModValue = 0;
    for (const auto& [order, group] : groups) {
        const float value = std::max(group.bestUnstacked, group.stackedSum);
        _statModValue += group.first->ApplyModifier(StatBaseValue() + _statModValue, value);
    }
    TriggerValueChange();
}

} // namespace legacy
