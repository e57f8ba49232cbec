#pragma once

#include "engine/base/latch.h"
#include "legacy/stats/stat_linker.h"
#include "legacy/stats/stat_modifiable.h"

namespace legacy {

/// A stat whose base also grows with a level and with other stats. Neither updates the modifiers' effect.
class Attribute : public StatModifiable, public IStatScalable, public IStatLinkable {
public:
    /// The value that was set, the level and the linkers' sum.
    float StatBaseValue() const override;

    float StatLevelValue() const { return _statLevelValue; }

    /// Makes `level` itself the level term, and raises `OnValueChange`.
    void ScaleStat(float level) override;

    float StatLinkerValue() const override { return _statLinkerValue; }
    void AddLinker(std::shared_ptr<StatLinker> linker) override { _statLinkers.Add(std::move(linker)); }
    void RemoveLinker(StatLinker& linker) override { _statLinkers.Remove(linker); }
    void ClearLinkers() override { _statLinkers.Clear(); }

    /// Sums the linkers and raises `OnValueChange`. In a ring of linked stats, a change goes round once.
    void UpdateLinkers() override;

private:
    void OnLinkerChange(const engine::Object& /*sender*/) { UpdateLinkers(); }

    float _statLevelValue = 0;
    float _statLinkerValue = 0;
    WatchedList<StatLinker> _statLinkers{{this, &Attribute::OnLinkerChange}};
    engine::Latch _announcing;
};

} // namespace legacy
