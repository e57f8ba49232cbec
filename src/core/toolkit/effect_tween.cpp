/*
 * Builds tweens for scaling, moving, fading and coin rewards, and waits that end in callbacks.
 * `MoveToPos` and `MoveToPosY` keep their handle in `_sMove`, which is the one that can be stopped
 * and paused. `PushEffect` and `Helper` work together through `_isDone`: the first lowers and
 * later raises it, the second polls it. Both modes of a coin reward spawn from `_coins` and finish
 * a coin's way through `FlyHome`, which sets off the particles and the target's wobble.
 */
#include "core/toolkit/effect_tween.h"

#include <array>
#include <initializer_list>
#include <utility>

#include <glm/geometric.hpp>

#include "core/delayed_calls.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tweens.h"
#include "engine/base/random.h"

namespace {

using namespace std::chrono_literals;
using engine::Ease;
using engine::Sequence;
namespace tween = engine::tween;

constexpr glm::vec2 kOne{1, 1};
constexpr glm::vec2 kUp{0, 1};
constexpr glm::vec2 kLeft{-1, 0};

/// From the target of a coin reward.
constexpr glm::vec2 kCoinEffectOffset{-0.65F, 0};
constexpr glm::vec2 kCoinLandingOffset{-0.7F, 0};

constexpr float kLargestCoin = 0.8F;
constexpr float kSmallestCoin = 0.5F;
constexpr float kLandedCoin = 0.1F;

struct ScaleStep {
    float factor;
    engine::Seconds time;
};

/// Goes linearly through multiples of `base`.
Sequence ScaleThrough(engine::GameObject& object, glm::vec2 base, std::initializer_list<ScaleStep> steps) {
    Sequence sequence(object);
    for (const ScaleStep& step : steps) {
        // Factors refer to `base`, not to the step before: `Click` with a start scale of 2 goes to
        // 1.6 and then to 2.
        sequence.Append(tween::Scale(object, base * step.factor, step.time).WithEase(Ease::Linear));
    }
    return sequence;
}

engine::Tween MoveEvenly(engine::GameObject& object, glm::vec2 target, engine::Seconds time) {
    return tween::Move(object, target, time).WithEase(Ease::Linear);
}

glm::vec2 DirectionOf(glm::vec2 vector) {
    constexpr float kShortest = 0.00001F;
    // Normalizing a zero vector would divide by zero, so a length of up to 0.00001 gives no
    // direction at all.
    return glm::length(vector) > kShortest ? glm::normalize(vector) : glm::vec2(0);
}

} // namespace

void EffectTween::Awake() {
    if (!Ins) {
        Ins = this;
    }
}

void EffectTween::Click(GameObject& obj, glm::vec2 startScale) {
    s = ScaleThrough(obj, startScale, {{0.8F, 0.1s}, {1, 0.1s}});
}

void EffectTween::ShowButton(GameObject& obj, Seconds time) {
    // `time` lengthens the first step only: 0.5 s makes the whole 1.05 s instead of 0.55 s. The
    // starting scale is not set, so the swell begins from whatever the object has.
    s = ScaleThrough(obj, kOne, {{1.5F, time + 0.2s}, {0.9F, 0.15s}, {1.2F, 0.1s}, {1, 0.1s}});
}

void EffectTween::CloseButton(GameObject& obj, Action method, Seconds timeWait) {
    // The base is the scale at the time of the call, before the wait. From 2 the object swells to
    // 2.4, shrinks to 0 and is then set to 1, not 2.
    s = ScaleThrough(obj, obj.LocalScale(), {{1.2F, 0.2s}, {0, 0.3s}})
            .AppendCallback([&obj] { obj.SetLocalScale(kOne); })
            .After(timeWait)
            .Then(std::move(method));
}

void EffectTween::EffectTarget(GameObject& obj, Action method) {
    obj.SetLocalScale(kOne);
    s = ScaleThrough(obj, kOne, {{1.1F, 0.2s}, {0.9F, 0.15s}, {1.05F, 0.1s}, {1, 0.1s}})
            .Then(std::move(method));
}

void EffectTween::PlayShadow(glm::vec2 pos) const {
    GameObject& object = *shadow;
    const auto hide = [&object] { object.SetLocalScale({0, 0}); };
    object.SetPosition(pos);
    hide();
    tween::Scale(object, 0.7F, 0.2s).Then(hide);
}

void EffectTween::MoveToPos(GameObject& obj, glm::vec2 target, Seconds time, Action method) {
    _sMove = MoveEvenly(obj, target, time).Then(std::move(method));
}

void EffectTween::MoveToPosY(GameObject& obj, float target, Seconds time, Action callback, Ease ease,
                             Seconds delay) {
    _sMove = tween::MoveY(obj, target, time).WithEase(ease).After(delay).Then(std::move(callback));
}

void EffectTween::SpawnBall(GameObject& obj, glm::vec2 target, Action callback) {
    s = MoveEvenly(obj, target, 0.5s).Then(std::move(callback));
}

void EffectTween::ChangeBallFollowPath(GameObject& obj, std::span<const glm::vec2> path, Action callback,
                                       Seconds time) {
    s = tween::Path(obj, path, time).WithEase(Ease::Linear).Then(std::move(callback));
}

void EffectTween::PushEffect(GameObject& obj, glm::vec2 pushPos, Action callback) {
    constexpr Seconds kStep = 0.15s;
    const glm::vec2 home = obj.Position();
    // From home (2, 0) and pushed from (0, 0), x goes to 2.1, then 1.95, then back to 2, in 0.45
    // s. When `pushPos` is the object's own position it stays in place, but the callback and the
    // flag still come.
    const glm::vec2 away = DirectionOf(home - pushPos);
    _isDone = false;
    s = Sequence(obj)
            .Append(tween::Move(obj, home + away * 0.1F, kStep).WithEase(Ease::OutQuart))
            .Append(MoveEvenly(obj, home - away * 0.05F, kStep))
            .Append(MoveEvenly(obj, home, kStep))
            .AppendCallback(std::move(callback))
            .Then({*this, [this] { _isDone = true; }});
}

void EffectTween::ExcuteTrippleBomb(GameObject& obj, glm::vec2 target, Action callback) {
    const std::array path{obj.Position(), target + kUp, target + kLeft, target - kUp, target - kLeft, target};
    s = tween::Path(obj, path, 0.5s).WithEase(Ease::OutQuad).Then(std::move(callback));
}

void EffectTween::SpinRotate(GameObject& obj, Seconds time, glm::vec3 target, Action callback) {
    s = tween::Rotate(obj, target, time).WithEase(Ease::OutCirc).Then(std::move(callback));
}

void EffectTween::StarEffect(GameObject& obj, std::span<const glm::vec2> path, Action callback) {
    s = Sequence(obj)
            .Append(tween::Path(obj, path, 2s).WithEase(Ease::InExpo))
            .Join(tween::Rotate(obj, {0, 0, -1080}, 2s).WithEase(Ease::InExpo))
            .Repeat(engine::Tween::kForever)
            .Then(std::move(callback));
}

void EffectTween::FillAmount(engine::Image& img, float target, Action method, Seconds time) {
    tween::Fill(img, target, time).Then(std::move(method));
}

void EffectTween::FadePage(engine::CanvasGroup& page, Action callback) {
    s = tween::Fade(page, 0, 0.2s).WithEase(Ease::Linear).Then(std::move(callback));
}

void EffectTween::SpawnCoinReward(bool check, const engine::Template& coin, glm::vec2 pos, GameObject& target,
                                  int number, Action method) {
    coinEffect->Owner().SetPosition(target.Position() + kCoinEffectOffset);
    if (check) {
        StartRoutine(CoSpawnCoinReward(coin, pos, target, number, std::move(method)));
        return;
    }
    engine::Random& random = engine::Random::Instance();
    for (int i = 0; i < number; ++i) {
        GameObject& copy = _coins.Spawn(coin, pos);
        copy.SetLocalScale(kOne * random.Range(kSmallestCoin, kLargestCoin));
        // The first coin holds for 0.2 s and the fifth for 0.4 s. With 0.1 s of burst and 0.75 s
        // of flight they arrive after 1.05 s and 1.25 s.
        const Seconds hold = 0.2s + 0.05s * i;
        s = Sequence(copy)
                .Append(tween::Move(copy, pos + random.InsideUnitCircle(), 0.1s))
                .Append(FlyHome(copy, target, 0.75s).After(hold));
    }
}

// A coroutine outlives the call that started it, so it keeps its own copy of the template and a
// `Ref` to the target instead of plain references.
engine::Routine EffectTween::CoSpawnCoinReward(engine::Template coin, glm::vec2 pos,
                                               engine::Ref<GameObject> target, int number, Action method) {
    for (int i = 0; i < number; ++i) {
        co_await engine::WaitForSeconds(0.075s);
        GameObject& destination = *target;
        GameObject& copy = _coins.Spawn(coin, pos);
        copy.SetLocalScale(kOne * kLargestCoin);
        s = FlyHome(copy, destination, 1s);
    }
    // The last coin flies for 1 s, so `method` follows its arrival by 0.25 s. Three coins start at
    // 0.075, 0.15 and 0.225 s, and `method` runs at about 1.475 s.
    co_await Extensions::Delay(1.25s, std::move(method));
}

engine::Tween EffectTween::FlyHome(GameObject& coin, GameObject& target, Seconds time) {
    return Sequence(coin)
        .Append(tween::Move(coin, target.Position() + kCoinLandingOffset, time))
        .Join(tween::Scale(coin, kLandedCoin, time))
        .AppendCallback([&coin] { coin.SetActive(false); })
        .AppendCallback({*this, [this, target = engine::Ref<GameObject>(target)] {
                             // The particles play even when the target was destroyed during the
                             // flight; only the wobble is skipped.
                             coinEffect->Play();
                             if (target) {
                                 EffectTarget(*target);
                             }
                         }});
}

void EffectTween::Helper(Action callBack) {
    StartRoutine(IWait(std::move(callBack)));
}

engine::Routine EffectTween::IWait(Action callBack) const {
    // The flag starts out false, so this also waits when no `PushEffect` has run yet. Once raised,
    // it stays up until the next push.
    while (!_isDone) {
        co_await engine::NextFrame();
    }
    engine::RunIfSet(callBack);
}

void EffectTween::WaitTime(Seconds time, Action callBack) {
    // Stopping comes first, since the id of the pending wait is about to be overwritten.
    StopRoutine(_iWait);
    _iWait = StartRoutine(Extensions::Delay(time, std::move(callBack)));
}

void EffectTween::ExcuteCallBack(const Action& main, const Action& callback) {
    engine::RunIfSet(main);
    engine::RunIfSet(callback);
}
