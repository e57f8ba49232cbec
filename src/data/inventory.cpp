/*
 * Does the arithmetic of the inventory entries, with results held within their integer types, and
 * restarts the sorting routine.
 */
#include "data/inventory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data/game_manager.h"
#include "engine/base/saturate.h"

namespace {

engine::Routine ProcessSortAll() {
    co_await engine::NextFrame();
}

} // namespace

void ItemResources::Add(std::int64_t number) {
    value = engine::SaturatedSum(value, number);
}

void ItemResources::Sub(std::int64_t number) {
    // With 30 held, taking 50 gives -20, which `max` lifts to 0.
    value = std::max<std::int64_t>(engine::SaturatedDifference(value, number), 0);
}

void ItemStack::Add(std::int64_t number) {
    // Adds in 64 bits and narrows last, so a full `int` stays at its maximum instead of wrapping.
    fragment = engine::SaturatedInt(engine::SaturatedSum(Value(), number));
}

void ItemStack::Sub(std::int64_t number) {
    fragment = engine::SaturatedInt(engine::SaturatedDifference(Value(), number));
}

void ItemDistinc::Add(std::int64_t /*number*/) {
    throw std::logic_error("Adding to a distinct item is not implemented");
}

void ItemDistinc::Sub(std::int64_t /*number*/) {
    throw std::logic_error("Taking from a distinct item is not implemented");
}

void Inventory::SortAll() {
    // Stops the previous run first, so repeated calls do not pile up routines.
    engine::Component::StopRoutine(_processSortAll);
    _processSortAll = GameManager::Instance()->StartRoutine(ProcessSortAll());
}
