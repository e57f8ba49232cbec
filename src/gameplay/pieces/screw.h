#pragma once

#include <string_view>

#include "core/poolable.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

/// One of a screw's animations, with its length.
struct AnimationInfo {
    AnimationInfo() = default;
    explicit AnimationInfo(const engine::AnimationClip& clip) : animation(&clip), duration(clip.Duration()) {}

    const engine::AnimationClip* animation = nullptr;
    engine::Seconds duration{0};
};

/// The piece that the player moves. Lifting it is only a show: its collider holds the bars until it is put
/// somewhere else.
class Screw : public Poolable {
public:
    engine::Ref<engine::Collider> hitBox;
    /// Has the animations "Up", "Up_Idle", "Down" and "Down_Idle".
    engine::Ref<engine::Animator> render;
    /// In world units.
    float touchRadiusSize = 0.6F;

    /// Shows the screw driven in. Call it on each screw taken from the pool.
    void Init();

    void SetPosition(glm::vec2 pos) const { Owner().SetPosition(pos); }
    bool IsBeingTouch(glm::vec2 touchPos) const;

    /// Turns the screw out or drives it in, with its sound, cutting short whatever it was doing.
    void SetPickUp(bool pickUp);

private:
    void LoadAnimations();
    AnimationInfo Find(std::string_view name) const;
    engine::Routine PlayThenIdle(AnimationInfo move, AnimationInfo idle) const;

    AnimationInfo upAnim;
    AnimationInfo upIdleAnim;
    AnimationInfo downAnim;
    AnimationInfo downIdleAnim;
    bool _init = false;
};
