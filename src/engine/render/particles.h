#pragma once

#include <random>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/affine.h"
#include "engine/base/seconds.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

class DrawList;

/// One kind of particle in an effect, all thrown at once. Lengths are design pixels, angles degrees.
struct Burst {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    SharedSprite sprite;
    int count = 1;
    std::vector<Color> colors; ///< Taken in turn; none leaves the sprite as it is.
    Range lifetime{1, 1};      ///< Seconds.
    glm::vec2 area{0, 0};      ///< The size of the rectangle in which particles start.
    Range direction{0, 360};   ///< 90 is up.
    Range speed;
    Range spin;    ///< A second. Spinning particles start at any angle.
    Range flutter; ///< A second, about the particle's own x axis, as paper tumbles.
    Range scale{1, 1};
    float growth = 1;      ///< The factor by which the scale changes over a life.
    float gravity = 0;     ///< Downwards.
    float drag = 0;        ///< The rate, a second, at which speed decays.
    float fadeFrom = 0.6F; ///< The part of a life after which a particle fades out.
};

/// A running particle effect, for a component to advance and draw. It has its own source of chance, so that
/// effects never change the course of a game.
class Particles {
public:
    explicit Particles(std::vector<Burst> bursts) : _bursts(std::move(bursts)) {}

    /// Throws every burst, on top of what is still in the air.
    void Emit();
    void Clear() { _particles.clear(); }
    bool IsAlive() const { return !_particles.empty(); }

    void Advance(Seconds delta);

    /// `placement` takes design pixels to the world.
    void Draw(DrawList& list, const Affine& placement, Color tint = {}) const;

private:
    struct Particle {
        std::size_t burst = 0;
        Color color;
        glm::vec2 position{0, 0};
        glm::vec2 velocity{0, 0};
        float age = 0;
        float lifetime = 0;
        float angle = 0;
        float spin = 0;
        float flutter = 0;
        float scale = 1;
    };

    float Pick(Burst::Range range);

    std::vector<Burst> _bursts;
    std::vector<Particle> _particles;
    std::minstd_rand _chance;
};

} // namespace engine
