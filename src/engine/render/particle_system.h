#pragma once

#include <utility>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/particles.h"

namespace engine {

/// A particle effect in the world, in game time. The particles follow its object and vanish when it stops
/// running. (An element of a canvas holds `Particles` itself, to be drawn in the canvas's order.)
class ParticleSystem : public Drawable {
public:
    /// Plays each time it begins to run.
    bool playOnEnable = false;

    explicit ParticleSystem(std::vector<Burst> bursts) : _particles(std::move(bursts)) {}

    void Play() { _particles.Emit(); }
    bool IsPlaying() const { return _particles.IsAlive(); }

    void Draw(DrawList& list) const override;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Particles _particles;
};

} // namespace engine
