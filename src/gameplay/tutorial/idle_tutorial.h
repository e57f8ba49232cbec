#pragma once

#include <cstddef>
#include <span>

#include "engine/ui/button.h"
#include "gameplay/tutorial/hand_controller.h"

struct WorldTouch;

/// Points the hand at a booster button: on request, or when one of two watchers finds the player stuck. One
/// suggests the bomb after a long time without a tap, the other the screwdriver after many moves without a
/// bar falling. The first hint stops both, and a click on either booster starts them afresh.
class IdleTutorial : public engine::Component {
public:
    engine::Ref<engine::Button> screwDriverBooster;
    engine::Ref<engine::Button> bombBooster;
    engine::Ref<HandController> daHand;

    /// The hand stays until that button is clicked or the watchers start over.
    void PlayTutorial(engine::Button& button);

    /// Ends any hint and starts the watchers. Each waits for the level after the one that unlocks its
    /// booster.
    void CheckStuckOrIdle(int highestLevel);

private:
    void Start() override;

    void OnBtnClicked();
    void ForgetHintedButton();
    void OnBoosterClicked();

    void StartMissingWatchers(int highestLevel);
    void CancelChecking();

    engine::Routine WatchForIdling(int highestLevel);
    void OnTouchDown(std::span<const WorldTouch> touches);

    engine::Routine WatchForFruitlessMoves(int highestLevel);
    void OnScrewChanged();

    engine::Ref<engine::Button> _currentButton;

    /// True from a watcher's start until it is cancelled, even when it had nothing to watch.
    bool _checkBombInteraction = false;
    bool _checkScrewdriverInteraction = false;
    bool _boosterClickedBomb = false;
    bool _boosterClickedScrewdriver = false;

    int _idleSeconds = 0;
    int _fruitlessMoves = 0;
    std::size_t _barCount = 0;
};
