/*
 * Defines the pooled visual effects as lists of particle bursts. Ripple and Sparks make the bursts
 * that several effects share, the build functions combine them with their own, and AddEffect turns
 * the list into a particle system with a timer that ends it. The timing follows from the bursts,
 * so changing a lifetime also changes how long the object stays out of the pool.
 */
#include <algorithm>
#include <utility>

#include "app/puzzle/piece_templates.h"
#include "app/puzzle/sorting_orders.h"
#include "core/auto_deactivator.h"
#include "engine/render/particle_system.h"

namespace app {
namespace {

using engine::Burst;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

/// Plays the bursts each time it is taken from the pool, and goes back when the last particle is gone.
void AddEffect(GameObject& object, std::vector<Burst> bursts) {
    // Needs at least one burst, since the result of max_element is dereferenced at once. It refers
    // into `bursts`, so the delay must be read before the list is moved into the particle system.
    const Burst& longest =
        *std::ranges::max_element(bursts, {}, [](const Burst& burst) { return burst.lifetime.max; });
    object.AddComponent<AutoDeactivator>().delay = engine::Seconds(longest.lifetime.max);
    auto& particles = object.AddComponent<engine::ParticleSystem>(std::move(bursts));
    particles.playOnEnable = true;
    particles.SetSortingOrder(order::kEffect);
}

/// A ring that widens from `scale` to `scale` times `growth` as it fades.
Burst Ripple(float seconds, float scale, float growth) {
    // Equal ends of a range leave nothing to chance: each ring lives exactly `seconds` and starts
    // at exactly `scale`.
    return {.sprite = Sprite::Load("pieces/ring"),
            .lifetime = {seconds, seconds},
            .scale = {scale, scale},
            .growth = growth,
            .fadeFrom = 0.1F};
}

// `speed` is the upper limit and the slowest spark gets 40% of it: 800 gives 320 to 800. A growth
// below 1 makes the sparks shrink.
Burst Sparks(int count, float speed) {
    return {.sprite = Sprite::Load("pieces/spark"),
            .count = count,
            .colors = {Color::Hex(0xFFF3B0), Color::Hex(0xFFC93C), Color::Hex(0xFF8A3D)},
            .lifetime = {0.35F, 0.7F},
            .speed = {speed * 0.4F, speed},
            .spin = {-400, 400},
            .scale = {0.5F, 1.1F},
            .growth = 0.3F,
            .gravity = 700,
            .drag = 2.5F};
}

void BuildExplosion(GameObject& object) {
    // Gravity has the opposite sign to that of the sparks, so smoke drifts up while they fall. Its
    // longest lifetime, 0.95 s, is the longest in the explosion and so sets the delay of the whole
    // effect.
    const Burst smoke{.sprite = Sprite::Load("pieces/smoke"),
                      .count = 10,
                      .colors = {Color::Hex(0x6B6470, 0.85F), Color::Hex(0x9A929B, 0.85F)},
                      .lifetime = {0.6F, 0.95F},
                      .area = {40, 40},
                      .speed = {120, 330},
                      .spin = {-60, 60},
                      .scale = {0.7F, 1.1F},
                      .growth = 1.8F,
                      .gravity = -140,
                      .drag = 4,
                      .fadeFrom = 0.3F};
    // Uses the smoke picture in fire colours. It is gone after at most 0.42 s, before the first
    // smoke particle ends at 0.6 s, so the smoke is left behind.
    const Burst fire{.sprite = Sprite::Load("pieces/smoke"),
                     .count = 9,
                     .colors = {Color::Hex(0xFF7A2F), Color::Hex(0xFFB02E), Color::Hex(0xFFE066)},
                     .lifetime = {0.28F, 0.42F},
                     .area = {24, 24},
                     .speed = {120, 360},
                     .spin = {-120, 120},
                     .scale = {0.7F, 1},
                     .growth = 1.5F,
                     .drag = 6,
                     .fadeFrom = 0.45F};
    const Burst flash{.sprite = Sprite::Load("pieces/flash"),
                      .lifetime = {0.22F, 0.22F},
                      .scale = {0.8F, 0.8F},
                      .growth = 2.2F,
                      .fadeFrom = 0.35F};
    // The ring widens from 0.4 to 2.4 here, and the flash from 0.8 to 1.76.
    AddEffect(object, {smoke, Ripple(0.35F, 0.4F, 6), fire, flash, Sparks(22, 800)});
}

// A single ring from 0.15 to 0.6, so the object goes back after 0.3 s.
void BuildTapEffect(GameObject& object) {
    AddEffect(object, {Ripple(0.3F, 0.15F, 4)});
}

// The sparks, which last up to 0.7 s, decide when this one goes back, and not the ring with its
// 0.3 s.
void BuildScrewDriverEffect(GameObject& object) {
    AddEffect(object, {Ripple(0.3F, 0.25F, 3), Sparks(10, 350)});
}

} // namespace

std::vector<PoolObject> EffectTemplates() {
    return {
        {PoolInstanceType::ExplosionFx, {"ExplosionFx", BuildExplosion}},
        {PoolInstanceType::TapFx, {"TapFx", BuildTapEffect}},
        {PoolInstanceType::ScrewDriverFx, {"ScrewDriverFx", BuildScrewDriverEffect}},
    };
}

} // namespace app
