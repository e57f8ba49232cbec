/*
 * Plays a screw's movements: a move animation once, then the matching idle one in a loop. Init and
 * SetPickUp both go through LoadAnimations, so either may come first, and the clips are looked up
 * just once per screw.
 */
#include "gameplay/pieces/screw.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "ui/sound/service_controller.h"

void Screw::Init() {
    LoadAnimations();
    render->Play(*downIdleAnim.animation, true);
}

bool Screw::IsBeingTouch(glm::vec2 touchPos) const {
    return glm::distance(touchPos, Owner().Position()) <= touchRadiusSize;
}

void Screw::SetPickUp(bool pickUp) {
    LoadAnimations();
    // Without this, an earlier routine still waiting would wake up and put its idle animation over
    // the new move.
    StopAllRoutines();
    ServiceController::Instance()->PlaySound(pickUp ? SoundName::ScrewLift : SoundName::ScrewPut);
    render->Stop();
    StartRoutine(pickUp ? PlayThenIdle(upAnim, upIdleAnim) : PlayThenIdle(downAnim, downIdleAnim));
}

void Screw::LoadAnimations() {
    if (!_init) {
        upAnim = Find("Up");
        upIdleAnim = Find("Up_Idle");
        downAnim = Find("Down");
        downIdleAnim = Find("Down_Idle");
        _init = true;
    }
}

AnimationInfo Screw::Find(std::string_view name) const {
    const engine::AnimationClip* clip = render->Find(name);
    // Throwing here leaves `_init` false, so the next call looks the clips up again.
    if (clip == nullptr) {
        throw std::runtime_error(fmt::format("'{}' has no animation '{}'", Owner().Name(), name));
    }
    return AnimationInfo(*clip);
}

engine::Routine Screw::PlayThenIdle(AnimationInfo move, AnimationInfo idle) const {
    render->Play(*move.animation, false);
    co_await engine::WaitForSeconds(move.duration);
    render->Play(*idle.animation, true);
}
