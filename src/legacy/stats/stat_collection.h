#pragma once

#include <map>
#include <memory>

#include "legacy/stats/stat.h"
#include "legacy/stats/stat_interfaces.h"
#include "legacy/stats/stat_type.h"

namespace legacy {

/// The stats of one character. An operation on a stat that is missing, or of the wrong kind for it, logs a
/// line and changes nothing.
class StatCollection {
public:
    using Table = std::map<StatType, std::unique_ptr<Stat>>;

    virtual ~StatCollection() = default;

    const Table& StatDict() const { return _statDict; }

    bool ContainStat(StatType statType) const { return _statDict.contains(statType); }

    /// Null when there is none or it is no `T`.
    template <class T = Stat>
    T* GetStat(StatType statType) const {
        const auto found = _statDict.find(statType);
        return found == _statDict.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    /// With `update`, these also update the stat's modifiers.
    void AddStatModifier(StatType target, std::shared_ptr<StatModifier> mod, bool update = false) const;
    void RemoveStatModifier(StatType target, StatModifier& mod, bool update = false) const;
    void ClearStatModifier(StatType target, bool update = false) const;
    void ClearStatModifiers(bool update = false) const;

    void UpdateStatModifer(StatType target) const;
    void UpdateStatModifiers() const;

    void ScaleStat(StatType target, int level) const;
    void ScaleStatCollection(int level) const;

protected:
    /// Where a derived collection creates its stats; it calls this from its own constructor.
    virtual void ConfigureStats() {}

    /// Throws when the collection already has a stat of this type.
    template <class T>
    T& CreateStat(StatType statType) {
        return static_cast<T&>(Insert(statType, std::make_unique<T>()));
    }

    /// Throws when the stat of this type is no `T`.
    template <class T>
    T& CreateOrGetStat(StatType statType) {
        T* stat = GetStat<T>(statType);
        return stat != nullptr ? *stat : CreateStat<T>(statType);
    }

private:
    Stat& Insert(StatType statType, std::unique_ptr<Stat> stat);

    Table _statDict;
};

} // namespace legacy
