#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/toolkit/spawn_pool.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

/// Ready-made animations, in game time and world positions. A new effect never ends an earlier one, and every
/// callback may be empty. Waits and staggered coins stop with this component; the rest ends with its object.
class EffectTween : public engine::Component {
public:
    using Action = engine::Action;
    using GameObject = engine::GameObject;
    using Seconds = engine::Seconds;

    /// The first one to wake.
    static inline engine::Ref<EffectTween> Ins;

    /// What `PlayShadow` grows.
    engine::Ref<GameObject> shadow;

    /// Plays beside the target of a coin reward each time a coin arrives.
    engine::Ref<engine::ParticleSystem> coinEffect;

    /// The effect started last, other than the moves, `PlayShadow` and `FillAmount`.
    engine::Tween s;

    /// @name Scaling
    /// @{

    /// Dips, and returns to `startScale`.
    void Click(GameObject& obj, glm::vec2 startScale);

    /// Pops in with a wobble; `time` slows the first swell.
    void ShowButton(GameObject& obj, Seconds time = {});

    /// Swells and shrinks to nothing, and is at scale 1 again when `method` runs.
    void CloseButton(GameObject& obj, Action method = {}, Seconds timeWait = {});

    /// A small wobble about scale 1.
    void EffectTarget(GameObject& obj, Action method = {});

    /// Grows `shadow` from nothing at `pos`, and hides it again.
    void PlayShadow(glm::vec2 pos) const;
    /// @}

    /// @name Moves of which the latest can be stopped, paused and resumed
    /// @{
    void MoveToPos(GameObject& obj, glm::vec2 target, Seconds time, Action method = {});
    void MoveToPosY(GameObject& obj, float target, Seconds time, Action callback,
                    engine::Ease ease = engine::Ease::OutQuart, Seconds delay = {});

    /// The move's callback does not run.
    void StopSequence() const { _sMove.Kill(); }
    void PauseSequence() const { _sMove.Pause(); }
    void PlaySequence() const { _sMove.Resume(); }
    /// @}

    /// @name Other motion
    /// @{
    void SpawnBall(GameObject& obj, glm::vec2 target, Action callback);
    void ChangeBallFollowPath(GameObject& obj, std::span<const glm::vec2> path, Action callback,
                              Seconds time = Seconds(0.2F));

    /// Recoils from `pushPos` and settles where it was.
    void PushEffect(GameObject& obj, glm::vec2 pushPos, Action callback);

    /// Circles `target` once and dives into it.
    void ExcuteTrippleBomb(GameObject& obj, glm::vec2 target, Action callback);

    /// Turns the shortest way to the angles `target`, in degrees.
    void SpinRotate(GameObject& obj, Seconds time, glm::vec3 target, Action callback = {});

    /// Flies along `path` again and again; as it has no end, `callback` never runs.
    void StarEffect(GameObject& obj, std::span<const glm::vec2> path, Action callback);
    /// @}

    static void FillAmount(engine::Image& img, float target, Action method = {},
                           Seconds time = Seconds(0.5F));
    void FadePage(engine::CanvasGroup& page, Action callback);

    /// Flies `number` copies of `coin` from `pos` to `target`. With `check` they appear one after the other,
    /// and `method` runs once all have arrived; without, they burst out at once and `method` does not run.
    void SpawnCoinReward(bool check, const engine::Template& coin, glm::vec2 pos, GameObject& target,
                         int number, Action method);

    /// Runs `callBack` as soon as the latest `PushEffect` is done.
    void Helper(Action callBack);

    /// Runs `callBack` after `time`, in place of any that an earlier call left pending.
    void WaitTime(Seconds time, Action callBack);

    static void ExcuteCallBack(const Action& main, const Action& callback);

private:
    void Awake() override;

    engine::Routine CoSpawnCoinReward(engine::Template coin, glm::vec2 pos, engine::Ref<GameObject> target,
                                      int number, Action method);
    engine::Routine IWait(Action callBack) const;

    /// The last stretch of a coin's way, and its arrival.
    engine::Tween FlyHome(GameObject& coin, GameObject& target, Seconds time);

    SpawnPool _coins;
    engine::Tween _sMove;
    engine::RoutineId _iWait = engine::RoutineId::None;
    bool _isDone = false;
};
