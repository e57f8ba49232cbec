/*
 * Adds a level term and a linker sum to a stat's base value, raising the change event when either
 * is set anew.
 */
#include "legacy/stats/attribute.h"

namespace legacy {

float Attribute::StatBaseValue() const {
    return StatModifiable::StatBaseValue() + _statLevelValue + _statLinkerValue;
}

void Attribute::ScaleStat(float level) {
    _statLevelValue = level;
    TriggerValueChange();
}

void Attribute::UpdateLinkers() {
    _statLinkerValue = 0;
    for (const auto& linker : _statLinkers.Items()) {
        _statLinkerValue += static_cast<float>(linker->Value());
    }
    // If the event leads back here through a ring of stats, the sum is refreshed but not announced
    // again.
    if (!_announcing.IsHeld()) {
        const engine::Hold hold = _announcing.Acquire();
        TriggerValueChange();
    }
}

} // namespace legacy
