#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/boosters/boosters.h"

/// Knows which booster is armed. It stays armed, through level loads too, until the tap rules finish it.
class BoosterController : public engine::Component {
public:
    /// One of each type.
    std::vector<engine::Ref<BaseBooster>> boosters;

    bool IsBoosterAvailable(BoosterType type) const;

    /// Pushes `ActivateBooster` and arms the booster; does nothing for a type that `boosters` lacks.
    void ActivateBooster(BoosterType type);

    /// Disarms the booster and pushes `DeActivateBooster`; does nothing when none is armed.
    /// Only a `success` uses the booster up.
    void FinishBooster(bool success);

    /// Whether a booster is armed, so that the next tap on the board applies it.
    bool IsActivating() const { return _isActivating; }

    /// The armed or last armed booster. Throws when there has been none.
    BoosterType CurrentBooster() const { return _currentBooster->Type(); }

private:
    engine::Ref<BaseBooster> Find(BoosterType type) const;

    engine::Ref<BaseBooster> _currentBooster;
    bool _isActivating = false;
};
