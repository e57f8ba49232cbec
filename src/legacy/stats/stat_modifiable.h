#pragma once

#include "legacy/stats/stat.h"
#include "legacy/stats/stat_modifier.h"
#include "legacy/stats/watched_list.h"

namespace legacy {

/// A stat that modifiers raise and lower.
class StatModifiable : public Stat, public IStatModifiable, public IStatValueChange {
public:
    /// The base and the modifiers' effect, never negative and never infinite.
    float StatValue() const override;

    float StatModifierValue() const override { return _statModValue; }
    void AddModifier(std::shared_ptr<StatModifier> mod) override { _statMods.Add(std::move(mod)); }
    void RemoveModifier(StatModifier& mod) override { _statMods.Remove(mod); }
    void ClearModifiers() override { _statMods.Clear(); }

    /// Applies the groups in order, each to the base plus what the earlier ones added, and raises
    /// `OnValueChange`.
    void UpdateModifiers() override;

    StatEvent& OnValueChange() override { return _onValueChange; }

protected:
    void TriggerValueChange() const { _onValueChange.Raise(*this); }

private:
    void OnModifierChange(const engine::Object& /*sender*/) { UpdateModifiers(); }

    WatchedList<StatModifier> _statMods{{this, &StatModifiable::OnModifierChange}};
    float _statModValue = 0;
    StatEvent _onValueChange;
};

} // namespace legacy
