#include "legacy/stats/vital.h"

#include <algorithm>

namespace legacy {

float Vital::StatCurrentValue() {
    _statCurrentValue = std::clamp(_statCurrentValue, 0.0F, StatValue());
    return _statCurrentValue;
}

void Vital::SetStatCurrentValue(float value) {
    if (value != _statCurrentValue) {
        _statCurrentValue = value;
        TriggerCurrentValueChange();
    }
}

} // namespace legacy
