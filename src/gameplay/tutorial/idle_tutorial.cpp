/*
 * Watches for a player who has stopped tapping or whose moves bring down no bars, and answers by
 * pointing the hand at a booster button. Both watchers are routines that look at a counter once a
 * second, while touch and screw events change those counters in between. Whichever reaches its
 * limit first shows its hint and cancels both. A booster click starts whichever watcher is not
 * marked as running, so hints can come again within a level.
 */
#include "gameplay/tutorial/idle_tutorial.h"

#include <algorithm>
#include <utility>

#include "core/visibility.h"
#include "data/db_controller.h"
#include "gameplay/boosters/boosters.h"
#include "gameplay/game_controller.h"
#include "gameplay/input_manager.h"

namespace {

constexpr int kIdleSecondsForHint = 30;
constexpr int kFruitlessMovesForHint = 12;
// `_idleSeconds` counts checks, so it equals seconds only while this period is 1; at 2, thirty
// checks would take a minute.
constexpr engine::Seconds kCheckPeriod{1};

} // namespace

void IdleTutorial::Start() {
    screwDriverBooster->onClick.Add({this, &IdleTutorial::OnBoosterClicked});
    bombBooster->onClick.Add({this, &IdleTutorial::OnBoosterClicked});
}

void IdleTutorial::PlayTutorial(engine::Button& button) {
    // The previous button must lose its handler first, or a later click on it would hide a hand
    // that now points elsewhere.
    ForgetHintedButton();
    Extension::Show(*daHand);
    daHand->SetHandPointAt(button.Owner().GetComponent<engine::RectTransform>(), PointingDirection::TopLeft);
    _currentButton = button;
    button.onClick.Add({this, &IdleTutorial::OnBtnClicked});
}

void IdleTutorial::OnBtnClicked() {
    Extension::Hide(*daHand);
    ForgetHintedButton();
}

void IdleTutorial::ForgetHintedButton() {
    if (const auto button = std::exchange(_currentButton, nullptr)) {
        button->onClick.Remove({this, &IdleTutorial::OnBtnClicked});
    }
}

void IdleTutorial::CheckStuckOrIdle(int highestLevel) {
    CancelChecking();
    _boosterClickedBomb = false;
    _boosterClickedScrewdriver = false;
    ForgetHintedButton();
    Extension::Hide(*daHand);
    StartMissingWatchers(highestLevel);
}

void IdleTutorial::OnBoosterClicked() {
    _boosterClickedBomb = true;
    _boosterClickedScrewdriver = true;
    StartMissingWatchers(DBController::Instance()->HighestLevel());
}

void IdleTutorial::StartMissingWatchers(int highestLevel) {
    // The flag is set in the same step that tests it, so a booster click during a watch cannot
    // start a second routine.
    if (!std::exchange(_checkBombInteraction, true)) {
        StartRoutine(WatchForIdling(highestLevel));
    }
    if (!std::exchange(_checkScrewdriverInteraction, true)) {
        StartRoutine(WatchForFruitlessMoves(highestLevel));
    }
}

// A stopped routine never reaches code after its wait, so the listeners are removed here. The hand
// and its button are left alone, which lets a watcher show its hint and then call this.
void IdleTutorial::CancelChecking() {
    StopAllRoutines();
    _checkBombInteraction = false;
    _checkScrewdriverInteraction = false;
    InputManager::OnTouchDown.Remove({this, &IdleTutorial::OnTouchDown});
    GameController::Instance()->screwChanged.Remove({this, &IdleTutorial::OnScrewChanged});
}

engine::Routine IdleTutorial::WatchForIdling(int highestLevel) {
    if (highestLevel <= BoosterUnlockLevel(BoosterType::Bomb)) {
        co_return;
    }
    _idleSeconds = 0;
    InputManager::OnTouchDown.Add({this, &IdleTutorial::OnTouchDown});
    // A tap during the thirtieth wait still puts the count back to 0 before this test, so no hint
    // appears.
    while (_idleSeconds < kIdleSecondsForHint) {
        _idleSeconds = std::exchange(_boosterClickedBomb, false) ? 0 : _idleSeconds + 1;
        co_await engine::WaitForSeconds(kCheckPeriod);
    }
    PlayTutorial(*bombBooster);
    CancelChecking();
}

void IdleTutorial::OnTouchDown(std::span<const WorldTouch> touches) {
    if (std::ranges::find(touches, 0, &WorldTouch::fingerId) != touches.end()) {
        _idleSeconds = 0;
    }
}

engine::Routine IdleTutorial::WatchForFruitlessMoves(int highestLevel) {
    if (highestLevel <= BoosterUnlockLevel(BoosterType::ScrewDriver)) {
        co_return;
    }
    _fruitlessMoves = 0;
    _barCount = GameController::Instance()->BarList().size();
    GameController::Instance()->screwChanged.Add({this, &IdleTutorial::OnScrewChanged});
    while (_fruitlessMoves < kFruitlessMovesForHint) {
        // Reading the flag clears it, so each watcher needs its own; a shared one would be used up
        // by whichever looked first.
        if (std::exchange(_boosterClickedScrewdriver, false)) {
            _fruitlessMoves = 0;
        }
        co_await engine::WaitForSeconds(kCheckPeriod);
    }
    PlayTutorial(*screwDriverBooster);
    CancelChecking();
}

void IdleTutorial::OnScrewChanged() {
    const std::size_t barCount = GameController::Instance()->BarList().size();
    // With 5 bars before and after, a count of 3 becomes 4. When 4 bars remain it returns to 0,
    // and 4 is kept for the next comparison.
    _fruitlessMoves = std::exchange(_barCount, barCount) == barCount ? _fruitlessMoves + 1 : 0;
}
