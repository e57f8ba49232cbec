#pragma once

#include "legacy/stats/stat.h"
#include "legacy/stats/stat_interfaces.h"

namespace legacy {

/// Feeds one stat into the attributes that it is added to, and passes on that stat's changes while it lives.
class StatLinker : public engine::Object, public IStatValueChange {
public:
    explicit StatLinker(Stat& stat);
    ~StatLinker() override;

    /// None once that stat is destroyed.
    const engine::Ref<Stat>& LinkedStat() const { return _linkedStat; }

    /// What it adds to an attribute's base.
    virtual int Value() const = 0;

    StatEvent& OnValueChange() override { return _onValueChange; }

private:
    engine::Ref<Stat> _linkedStat;
    engine::ListenerId _listener = engine::ListenerId::None;
    StatEvent _onValueChange;
};

/// A fixed share of the linked stat, without its fraction; 0 once that stat is destroyed.
class StatLinkerBasic : public StatLinker {
public:
    StatLinkerBasic(Stat& stat, float ratio) : StatLinker(stat), _ratio(ratio) {}

    int Value() const override;

private:
    float _ratio;
};

} // namespace legacy
