/*
 * Builds the screw: a round collider, an animator and four sprites posed by a single number. The
 * animation clips vary that number over time and ScrewRig turns it into positions, scales and
 * sorting orders. The clips meet at their ends, 1 for lifted and 0 for driven in, so playing them
 * in turn causes no jump.
 */
#include <string>

#include "app/puzzle/piece_templates.h"
#include "app/puzzle/puzzle_physics.h"
#include "app/puzzle/sorting_orders.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/physics_layers.h"
#include "gameplay/pieces/screw.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::AnimationClip;
using engine::Ease;
using engine::GameObject;
using engine::SpriteRenderer;

/// The parts of a screw, posed by one number: how far it is turned out, from 0 (driven in) to 1 (lifted).
class ScrewRig {
public:
    // Fields are initialised in the order of their declaration, and the cross is made a child of
    // the head, so `_head` must stay declared before `_cross`. As a child, the cross follows the
    // head's lift and growth.
    explicit ScrewRig(GameObject& screw)
        : _shadow(&AddPart(screw, "shadow")),
          _shank(&AddPart(screw, "shank")),
          _head(&AddPart(screw, "head")),
          _cross(&AddPart(_head->Owner(), "cross")) {
        _shadow->SetSortingOrder(order::kScrewShadow);
    }

    void operator()(float out) const {
        // `out` may exceed 1: "Up" overshoots and "Up_Idle" reaches 1.09, which lifts the head to
        // about 0.93 instead of 0.85. Nothing here clamps it.
        const float height = kLiftHeight * out;
        _head->Owner().SetLocalPosition({0, height});
        _head->Owner().SetLocalScale(glm::vec2(1 + kLiftGrowth * out));
        _cross->Owner().SetLocalRotation(kLiftTurn * out);

        // The shank's tip stays in the hole, and its top end under the head.
        const float length = height + kShankDepth;
        _shank->SetEnabled(out > 0);
        // The position is the shank's centre. At `out` = 1 the length is 1.15 and the centre
        // 0.275, which puts the top at 0.85 and the tip at -0.3. The tip stays at -0.3 for every
        // `out`.
        _shank->Owner().SetLocalPosition({0, height - length / 2});
        // Dividing by the picture's own height makes the stretched shank `length` high, whatever
        // the size of the sprite.
        _shank->Owner().SetLocalScale({1, length / _shank->sprite->WorldSize().y});

        _shadow->Owner().SetLocalPosition(kRestingShadow + kLiftShadow * out);
        // The shadow is left out, so it keeps the order from the constructor and stays below even
        // when the screw is lifted above the locks.
        for (SpriteRenderer* part : {_shank, _head, _cross}) {
            part->SetSortingOrder(out > 0 ? order::kLiftedScrew : order::kScrew);
        }
    }

private:
    static constexpr float kLiftHeight = 0.85F;
    static constexpr float kLiftGrowth = 0.12F;
    static constexpr float kLiftTurn = 270;
    static constexpr float kShankDepth = 0.3F;
    static constexpr glm::vec2 kRestingShadow{0.02F, -0.07F};
    static constexpr glm::vec2 kLiftShadow{0.22F, -0.05F};

    static SpriteRenderer& AddPart(GameObject& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<SpriteRenderer>(
            engine::Sprite::Load("pieces/screw_" + name));
    }

    // The rig owns none of its parts. They belong to the screw's child objects, and a copy of the
    // rig poses the same ones.
    SpriteRenderer* _shadow;
    SpriteRenderer* _shank;
    SpriteRenderer* _head;
    SpriteRenderer* _cross;
};

void AddAnimations(engine::Animator& animator, const ScrewRig& rig) {
    animator.Add(AnimationClip("Up", 0.26s).Value(rig, {{0s, 0}, {0.26s, 1, Ease::OutBack}}));
    // Starts and ends at 1, so it can repeat without a jerk.
    animator.Add(AnimationClip("Up_Idle", 1.4s)
                     .Value(rig, {{0s, 1}, {0.7s, 1.09F, Ease::InOutSine}, {1.4s, 1, Ease::InOutSine}}));
    animator.Add(AnimationClip("Down", 0.22s).Value(rig, {{0s, 1}, {0.22s, 0, Ease::InOutSine}}));
    animator.Add(AnimationClip("Down_Idle", 1s).Value(rig, {{0s, 0}}));
}

void BuildScrew(GameObject& object) {
    object.SetTag(std::string(kScrewTag));
    // In SetUpPuzzlePhysics this layer is set to meet those of the bars and no others.
    object.SetLayer(kScrewLayer);
    auto& screw = object.AddComponent<Screw>();
    screw.hitBox = object.AddComponent<engine::CircleCollider>(kScrewRadius);
    screw.hitBox->SetFriction(kFriction);
    screw.render = object.AddComponent<engine::Animator>();
    AddAnimations(*screw.render, ScrewRig(object));
}

} // namespace

PoolObject ScrewTemplate() {
    return {PoolInstanceType::Screw, {"Screw", BuildScrew}};
}

} // namespace app
