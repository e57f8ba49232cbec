#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"

/// The names are shown in the shop and sent to analytics.
BOOST_DEFINE_ENUM_CLASS(BoosterType, Bomb, ScrewDriver)

/// The level from which the player may use a booster.
int BoosterUnlockLevel(BoosterType type);

/// What a bundle of the booster costs in the shop, in coins.
int BoosterCoinPrice(BoosterType type);

/// How many of a booster the player owns, in the progress store.
int BoosterCount(BoosterType type);
void SetBoosterCount(BoosterType type, int count);

/// A kind of help that the player can arm. What it does to the board is up to the tap rules.
class BaseBooster : public engine::Component {
public:
    virtual bool IsAvailable() const { return true; }
    virtual void ActivateBooster() = 0;
    virtual void DeactivateBooster() = 0;
    virtual BoosterType Type() const = 0;

protected:
    bool IsUnlockLevelReached() const;
};

/// Removes every screw that holds the topmost bar under the tap.
class Bomb final : public BaseBooster {
public:
    bool IsAvailable() const override { return IsUnlockLevelReached(); }
    void ActivateBooster() override {}
    void DeactivateBooster() override {}
    BoosterType Type() const override { return BoosterType::Bomb; }
};

/// Removes the tapped screw.
class ScrewDriver final : public BaseBooster {
public:
    bool IsAvailable() const override { return IsUnlockLevelReached(); }
    void ActivateBooster() override {}
    void DeactivateBooster() override {}
    BoosterType Type() const override { return BoosterType::ScrewDriver; }
};
