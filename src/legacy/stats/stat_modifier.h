#pragma once

#include "legacy/stats/stat_interfaces.h"

namespace legacy {

/// The kinds of modifier, numbered in the order in which they are applied.
enum class ModifierType { None, BasePercent, BaseAdd, TotalPercent, TotalAdd };

/// A bonus or a penalty. One modifier may be on several stats.
class StatModifier : public engine::Object {
public:
    explicit StatModifier(float value = 0, bool stacks = true) : _value(value), _stacks(stacks) {}

    /// Modifiers of equal order form a group; the lowest group is applied first.
    virtual int Order() const = 0;

    /// What a group whose combined value is `modValue` adds to a stat that stands at `statValue`.
    virtual float ApplyModifier(float statValue, float modValue) const = 0;

    float Value() const { return _value; }

    /// A new value raises `OnValueChange`.
    void SetValue(float value) {
        if (value != _value) {
            _value = value;
            _onValueChange.Raise(*this);
        }
    }

    /// A group counts the sum of its stacking modifiers or its greatest other one, whichever is more.
    bool Stacks() const { return _stacks; }
    void SetStacks(bool stacks) { _stacks = stacks; }

    StatEvent& OnValueChange() { return _onValueChange; }

private:
    float _value;
    bool _stacks;
    StatEvent _onValueChange;
};

/// The value of a percent kind is a share: 0.1 adds a tenth.
template <ModifierType Type>
class StatModifierOfType final : public StatModifier {
public:
    using StatModifier::StatModifier;

    int Order() const override { return static_cast<int>(Type); }

    float ApplyModifier(float statValue, float modValue) const override {
        constexpr bool kIsShare = Type == ModifierType::BasePercent || Type == ModifierType::TotalPercent;
        return kIsShare ? statValue * modValue : modValue;
    }
};

using StatModBasePercent = StatModifierOfType<ModifierType::BasePercent>;
using StatModBaseAdd = StatModifierOfType<ModifierType::BaseAdd>;
using StatModTotalPercent = StatModifierOfType<ModifierType::TotalPercent>;
using StatModTotalAdd = StatModifierOfType<ModifierType::TotalAdd>;

} // namespace legacy
