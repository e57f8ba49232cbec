#pragma once

#include <any>

#include "engine/ui/text.h"
#include "gameplay/boosters/booster_controller.h"

/// Makes the button of its object a booster's HUD button: it shows the stock or a lock, and a click arms the
/// booster, opens the shop when none is left, or says at which level it unlocks.
class BoosterButton : public engine::Component {
public:
    BoosterType type = BoosterType::Bomb;
    engine::Ref<engine::Text> countText;

    /// Shown while the booster is locked.
    engine::Ref<engine::GameObject> lockObject;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateDisplay(const std::any& payload);
    void OnBoosterDeActivate(const std::any& payload);
    void OnButtonClicked() const;

    engine::Ref<BoosterController> _boosterController;
    int _count = 0;
    bool _isRegistered = false;
};
