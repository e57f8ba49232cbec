/*
 * Looks up each booster's unlock level, price and stored count in one table.
 */
#include "gameplay/boosters/boosters.h"

#include <array>

#include "data/db_controller.h"

namespace {

struct BoosterRules {
    int unlockLevel;
    int coinPrice;
    // Pointers to members let one function reach a different getter or setter for each type.
    int (DBController::*count)() const;
    void (DBController::*setCount)(int);
};

/// By `BoosterType`.
constexpr std::array<BoosterRules, 2> kRules{{
    {9, 3000, &DBController::BombBoostCount, &DBController::SetBombBoostCount},
    {4, 2000, &DBController::ScrewDriverBoostCount, &DBController::SetScrewDriverBoostCount},
}};

const BoosterRules& RulesOf(BoosterType type) {
    // The enum value is the index, so the rows must follow the enum's order; `at` throws for a
    // type without a row.
    return kRules.at(static_cast<std::size_t>(type));
}

} // namespace

int BoosterUnlockLevel(BoosterType type) {
    return RulesOf(type).unlockLevel;
}

int BoosterCoinPrice(BoosterType type) {
    return RulesOf(type).coinPrice;
}

int BoosterCount(BoosterType type) {
    return (*DBController::Instance().*RulesOf(type).count)();
}

void SetBoosterCount(BoosterType type, int count) {
    (*DBController::Instance().*RulesOf(type).setCount)(count);
}

bool BaseBooster::IsUnlockLevelReached() const {
    // `ScrewDriver` opens at exactly level 4, `Bomb` at 9.
    return DBController::Instance()->HighestLevel() >= BoosterUnlockLevel(Type());
}
