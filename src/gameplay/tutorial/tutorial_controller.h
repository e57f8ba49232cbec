#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "engine/ui/button.h"
#include "gameplay/tutorial/hand_controller.h"
#include "gameplay/tutorial/idle_tutorial.h"

/// Decides what guidance a level gets, and walks a new player through the first move. It only watches the
/// taps; the tap rules handle them as usual.
class TutorialController : public engine::Component {
public:
    engine::Ref<engine::Button> screwDriverBooster;
    engine::Ref<engine::Button> bombBooster;
    engine::Ref<HandController> daHand;
    engine::Ref<IdleTutorial> subTutorial;

    /// At each level load. The first play of level 1 gets the walkthrough, that of a level which unlocks a
    /// booster a hint at its button, and any other the idle hints.
    void CheckTutorial(int level);

private:
    enum class Step { LiftScrew, PlaceScrew, Done };

    engine::Routine WalkThroughFirstMove();
    void OnTouchDown(std::span<const WorldTouch> touches);
    void StopListening();

    Step _step = Step::Done;
    glm::vec2 _screwHole{0, 0};
    glm::vec2 _freeHole{0, 0};
};
