/*
 * Picks the guidance for a level and, on the first play of level 1, leads the player through
 * lifting a screw and placing it in a free hole. The routine and the touch handler share `_step`:
 * the handler changes it in answer to taps, and the routine moves the hand to match until it reads
 * `Done`.
 */
#include "gameplay/tutorial/tutorial_controller.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/visibility.h"
#include "data/db_controller.h"
#include "gameplay/boosters/boosters.h"
#include "gameplay/game_controller.h"
#include "gameplay/input_manager.h"

namespace {

/// The first move of level 1, as board holes.
constexpr int kScrewHole = 1;
constexpr int kFreeHole = 0;

constexpr float kTapRadius = 0.66F;

} // namespace

void TutorialController::CheckTutorial(int level) {
    StopAllRoutines();
    // A walkthrough cut short by `StopAllRoutines` does not reach its own `StopListening`, so its
    // touch handler is removed here.
    StopListening();

    const int highestLevel = DBController::Instance()->HighestLevel();
    const bool isFirstPlay = level == highestLevel;
    if (isFirstPlay && level == 1) {
        StartRoutine(WalkThroughFirstMove());
    } else if (isFirstPlay && level == BoosterUnlockLevel(BoosterType::ScrewDriver)) {
        subTutorial->PlayTutorial(*screwDriverBooster);
    } else if (isFirstPlay && level == BoosterUnlockLevel(BoosterType::Bomb)) {
        subTutorial->PlayTutorial(*bombBooster);
    } else {
        // This takes the highest level, not the one being played: someone who has reached 20 and
        // replays level 3 is judged by 20.
        subTutorial->CheckStuckOrIdle(highestLevel);
    }
}

engine::Routine TutorialController::WalkThroughFirstMove() {
    _screwHole = GameController::Instance()->HolePoint(kScrewHole);
    _freeHole = GameController::Instance()->HolePoint(kFreeHole);
    Extension::Show(*daHand);
    InputManager::OnTouchDown.Add({this, &TutorialController::OnTouchDown});

    _step = Step::LiftScrew;
    while (_step != Step::Done) {
        // The hand is aimed once for each step shown; the inner loop then waits frame by frame
        // until a tap changes the step.
        const Step shown = _step;
        daHand->SetHandPointAt(shown == Step::LiftScrew ? _screwHole : _freeHole, PointingDirection::TopLeft);
        while (_step == shown) {
            co_await engine::NextFrame();
        }
    }
    StopListening();
    Extension::Hide(*daHand);
}

void TutorialController::OnTouchDown(std::span<const WorldTouch> touches) {
    const auto touch = std::ranges::find(touches, 0, &WorldTouch::fingerId);
    if (touch == touches.end()) {
        return;
    }
    const auto isAt = [&](glm::vec2 hole) { return glm::distance(touch->position, hole) <= kTapRadius; };
    // The free hole is tested only after the screw is lifted, so tapping it early does not end the
    // walkthrough.
    if (_step == Step::PlaceScrew && isAt(_freeHole)) {
        _step = Step::Done;
    } else if (isAt(_screwHole)) {
        // A second tap on the screw puts it back.
        _step = _step == Step::LiftScrew ? Step::PlaceScrew : Step::LiftScrew;
    }
}

void TutorialController::StopListening() {
    InputManager::OnTouchDown.Remove({this, &TutorialController::OnTouchDown});
}
