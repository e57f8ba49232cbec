#pragma once

#include "legacy/stats/attribute.h"

namespace legacy {

/// An attribute that is used up and refilled, such as health: its `StatValue` is the maximum.
class Vital : public Attribute, public IStatCurrentValueChange {
public:
    /// Brings the stored value within 0 and the maximum for good, without an event, and answers it.
    float StatCurrentValue();

    /// A new value is stored as it is and raises `OnCurrentValueChange`.
    void SetStatCurrentValue(float value);

    void SetCurrentValueToMax() { SetStatCurrentValue(StatValue()); }

    StatEvent& OnCurrentValueChange() override { return _onCurrentValueChange; }

private:
    void TriggerCurrentValueChange() const { _onCurrentValueChange.Raise(*this); }

    float _statCurrentValue = 0;
    StatEvent _onCurrentValueChange;
};

} // namespace legacy
