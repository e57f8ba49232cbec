#pragma once

#include <any>

#include <boost/describe/enum.hpp>

#include "engine/base/delegate.h"

enum class EventId {
    UpdateBooster,     ///< A booster was bought. No payload.
    ActivateBooster,   ///< The `BoosterType` being armed.
    DeActivateBooster, ///< A `std::pair<BoosterType, bool>`: the booster, and whether it was used.
    StartLevel,        ///< The level number, an `int`.
};
BOOST_DESCRIBE_ENUM(EventId, UpdateBooster, ActivateBooster, DeActivateBooster, StartLevel)

/// The game's event bus, for components that hold no reference to each other. Main thread only.
/// Pushing to, or removing from, an id that has no callback logs an error.
namespace Tornivo::Utilities::Observer::EventDispatcher {

/// Usually `{this, &Class::Method}`, which is also what removes it.
using Callback = engine::Delegate<const std::any&>;

void Register(EventId id, Callback callback);

/// Runs the id's callbacks in the order of registration. A failure ends the push and reaches the caller.
void Push(EventId id, const std::any& data = {});

/// Removes the last registration of this method of this object.
void RemoveCallback(EventId id, const Callback& callback);

void RemoveEvent(EventId id);
void RemoveAll();
bool HasExistEvent(EventId id);

} // namespace Tornivo::Utilities::Observer::EventDispatcher

/// The bus by a short name; the global `EventDispatcher` is the framework's older one.
namespace EventBus = Tornivo::Utilities::Observer::EventDispatcher;
