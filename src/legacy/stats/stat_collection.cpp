/*
 * Applies modifiers and level scaling to the stats of a collection, chosen by type. Each operation
 * asks `FindOrLog` for the interface it needs, and a stat that is absent or of the wrong kind is
 * logged and skipped. The versions for the whole collection repeat the single one for each entry,
 * so a stat without the interface costs a log line on every pass. Although these methods are
 * const, they change the stats that the collection points to.
 */
#include "legacy/stats/stat_collection.h"

#include <stdexcept>
#include <string_view>

#include "engine/base/enum_name.h"
#include "engine/base/log.h"

namespace legacy {
namespace {

/// The wording of the two log lines of an operation that cannot be carried out.
struct Attempt {
    std::string_view action;
    std::string_view onWrongKind;
    // Used only in the line for a missing stat; `kAdd` puts another name here.
    std::string_view holder = "StatCollection";
};

constexpr Attempt kAdd{"add Stat Modifier to", "add Stat Modifier to non modifiable", "Stats"};
constexpr Attempt kRemove{"remove Stat Modifier from", "remove Stat Modifier from non modifiable"};
constexpr Attempt kClear{"clear Stat Modifiers from", "clear Stat Modifiers from non modifiable"};
constexpr Attempt kUpdate{"Update Stat Modifiers for", "Update Stat Modifiers for a non modifiable"};
constexpr Attempt kScale{"Scale Stat for", "Scale Stat with a non scalable"};

// The result is null for a missing stat and for one of the wrong kind; `ContainStat` only decides
// which line is logged. With `kAdd`, the second case reads: Trying to add Stat Modifier to non
// modifiable stat "X".
template <class Kind>
Kind* FindOrLog(const StatCollection& stats, StatType target, const Attempt& attempt) {
    Kind* stat = stats.GetStat<Kind>(target);
    if (!stats.ContainStat(target)) {
        engine::LogInfo("[Stats] Trying to {} \"{}\", but {} does not contain that stat", attempt.action,
                        engine::EnumName(target), attempt.holder);
    } else if (stat == nullptr) {
        engine::LogInfo("[Stats] Trying to {} stat \"{}\"", attempt.onWrongKind, engine::EnumName(target));
    }
    return stat;
}

// Runs `change` at most once, which is what lets `AddStatModifier` move its pointer into the stat.
// With `update` false, several changes can be made first and then settled by one
// `UpdateStatModifer`.
template <class Change>
void Modify(const StatCollection& stats, StatType target, const Attempt& attempt, bool update,
            Change change) {
    if (auto* stat = FindOrLog<IStatModifiable>(stats, target, attempt)) {
        change(*stat);
        if (update) {
            stat->UpdateModifiers();
        }
    }
}

} // namespace

void StatCollection::AddStatModifier(StatType target, std::shared_ptr<StatModifier> mod, bool update) const {
    Modify(*this, target, kAdd, update, [&](IStatModifiable& stat) { stat.AddModifier(std::move(mod)); });
}

void StatCollection::RemoveStatModifier(StatType target, StatModifier& mod, bool update) const {
    Modify(*this, target, kRemove, update, [&](IStatModifiable& stat) { stat.RemoveModifier(mod); });
}

void StatCollection::ClearStatModifier(StatType target, bool update) const {
    Modify(*this, target, kClear, update, [](IStatModifiable& stat) { stat.ClearModifiers(); });
}

void StatCollection::ClearStatModifiers(bool update) const {
    for (const auto& [type, stat] : _statDict) {
        ClearStatModifier(type, update);
    }
}

void StatCollection::UpdateStatModifer(StatType target) const {
    if (auto* stat = FindOrLog<IStatModifiable>(*this, target, kUpdate)) {
        stat->UpdateModifiers();
    }
}

void StatCollection::UpdateStatModifiers() const {
    for (const auto& [type, stat] : _statDict) {
        UpdateStatModifer(type);
    }
}

void StatCollection::ScaleStat(StatType target, int level) const {
    if (auto* stat = FindOrLog<IStatScalable>(*this, target, kScale)) {
        // For an `Attribute` this replaces the level term: scaling to 5 and then to 6 leaves 6,
        // not 11.
        stat->ScaleStat(static_cast<float>(level));
    }
}

void StatCollection::ScaleStatCollection(int level) const {
    for (const auto& [type, stat] : _statDict) {
        ScaleStat(type, level);
    }
}

Stat& StatCollection::Insert(StatType statType, std::unique_ptr<Stat> stat) {
    // A stat already under this type stays untouched; the rejected one is destroyed as the
    // exception leaves.
    const auto [place, added] = _statDict.try_emplace(statType, std::move(stat));
    if (!added) {
        throw std::invalid_argument("The collection already has the stat " + engine::EnumName(statType));
    }
    return *place->second;
}

} // namespace legacy
