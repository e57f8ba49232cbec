#pragma once

#include <memory>

#include "engine/base/event.h"

namespace legacy {

class StatLinker;
class StatModifier;

/// A notification that carries nothing but its sender.
using StatEvent = engine::Event<const engine::Object&>;

/// Adding, removing and clearing leave `StatModifierValue` as it is until the next update.
class IStatModifiable {
public:
    virtual ~IStatModifiable() = default;

    /// What the modifiers added at the last update.
    virtual float StatModifierValue() const = 0;

    /// From now on a change of the modifier's value updates the stat. Throws for null.
    virtual void AddModifier(std::shared_ptr<StatModifier> mod) = 0;

    /// Undoes one `AddModifier`.
    virtual void RemoveModifier(StatModifier& mod) = 0;

    virtual void ClearModifiers() = 0;
    virtual void UpdateModifiers() = 0;
};

/// Adding, removing and clearing leave `StatLinkerValue` as it is until the next update.
class IStatLinkable {
public:
    virtual ~IStatLinkable() = default;

    /// The linkers' sum at the last update.
    virtual float StatLinkerValue() const = 0;

    /// From now on a change of the linked stat updates the sum. Throws for null.
    virtual void AddLinker(std::shared_ptr<StatLinker> linker) = 0;

    /// Undoes one `AddLinker`.
    virtual void RemoveLinker(StatLinker& linker) = 0;

    virtual void ClearLinkers() = 0;
    virtual void UpdateLinkers() = 0;
};

class IStatScalable {
public:
    virtual ~IStatScalable() = default;

    virtual void ScaleStat(float level) = 0;
};

class IStatValueChange {
public:
    virtual ~IStatValueChange() = default;

    virtual StatEvent& OnValueChange() = 0;
};

class IStatCurrentValueChange {
public:
    virtual ~IStatCurrentValueChange() = default;

    virtual StatEvent& OnCurrentValueChange() = 0;
};

} // namespace legacy
