/*
 * Tracks the armed booster and announces its start and end as events. FinishBooster ends the one
 * that ActivateBooster remembered.
 */
#include "gameplay/boosters/booster_controller.h"

#include <algorithm>
#include <utility>

#include "core/event_bus.h"

bool BoosterController::IsBoosterAvailable(BoosterType type) const {
    const engine::Ref<BaseBooster> booster = Find(type);
    return booster && booster->IsAvailable();
}

void BoosterController::ActivateBooster(BoosterType type) {
    const engine::Ref<BaseBooster> booster = Find(type);
    if (!booster) {
        return;
    }
    EventBus::Push(EventId::ActivateBooster, type);
    _isActivating = true;
    _currentBooster = booster;
    booster->ActivateBooster();
}

void BoosterController::FinishBooster(bool success) {
    // Clears the flag while reading its old value, so a repeated call, even from a listener,
    // returns here.
    if (!std::exchange(_isActivating, false)) {
        return;
    }
    _currentBooster->DeactivateBooster();
    // `_currentBooster` outlives the disarming, so its type can still be sent. BoosterButton casts
    // to this exact pair type.
    EventBus::Push(EventId::DeActivateBooster, std::pair(CurrentBooster(), success));
}

engine::Ref<BaseBooster> BoosterController::Find(BoosterType type) const {
    const auto found = std::ranges::find(boosters, type, &BaseBooster::Type);
    return found == boosters.end() ? nullptr : *found;
}
