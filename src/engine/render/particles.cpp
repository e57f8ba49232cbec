/*
 * Simulates and draws bursts of particles. Emit draws each particle's values by chance, Advance
 * moves and ages them and removes the expired, and Draw derives opacity, scale and flutter from
 * age alone. Particles refer to their burst by index, so the bursts must keep their order.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

glm::vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void Particles::Emit() {
    for (std::size_t index = 0; index < _bursts.size(); ++index) {
        const Burst& burst = _bursts[index];
        for (int i = 0; i < burst.count; ++i) {
            Particle& particle = _particles.emplace_back(Particle{.burst = index});
            if (!burst.colors.empty()) {
                // With three colours, the fourth particle takes the first again.
                particle.color = burst.colors[i % burst.colors.size()];
            }
            particle.position = burst.area * glm::vec2{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})};
            particle.velocity = Heading(Pick(burst.direction));
            particle.velocity *= Pick(burst.speed);
            particle.lifetime = Pick(burst.lifetime);
            particle.spin = Pick(burst.spin);
            // Particles without spin stay level.
            particle.angle = particle.spin == 0 ? 0 : Pick({0, 360});
            particle.flutter = Pick(burst.flutter);
            particle.scale = Pick(burst.scale);
        }
    }
}

void Particles::Advance(Seconds delta) {
    const float step = delta.count();
    for (Particle& particle : _particles) {
        const Burst& burst = _bursts[particle.burst];
        particle.velocity.y -= burst.gravity * step;
        // Exponential decay slows alike at any frame rate and never reverses the motion: a drag of
        // 2 over half a second leaves 37 percent.
        particle.velocity *= std::exp(-burst.drag * step);
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
        particle.age += step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw(DrawList& list, const Affine& placement, Color tint) const {
    for (const Particle& particle : _particles) {
        const Burst& burst = _bursts[particle.burst];
        if (!burst.sprite) {
            continue;
        }
        const float progress = particle.age / particle.lifetime;
        // With fadeFrom at 0.6, a progress of 0.8 gives 0.2 / 0.4, or half. A fadeFrom of 1 never
        // reaches the division.
        const float opacity = progress <= burst.fadeFrom ? 1 : (1 - progress) / (1 - burst.fadeFrom);
        // The growth eases out: halfway through life, three quarters of it is done.
        const float scale = particle.scale * std::lerp(1.0F, burst.growth, progress * (2 - progress));
        const glm::vec2 xAxis = Heading(particle.angle) * scale;
        // The cosine squeezes the y axis to nothing when edge-on and then mirrors it.
        const glm::vec2 yAxis = glm::vec2(-xAxis.y, xAxis.x) * Heading(particle.flutter * particle.age).x;
        list.AddSprite({.sprite = burst.sprite,
                        .placement = placement * Affine{xAxis, yAxis, particle.position},
                        .size = burst.sprite->PixelSize(),
                        .tint = (particle.color * tint).Faded(opacity),
                        .fleeting = true});
    }
}

float Particles::Pick(Burst::Range range) {
    return std::lerp(range.min, range.max, std::generate_canonical<float, 24>(_chance));
}

} // namespace engine
