#pragma once

#include <utility>
#include <vector>

#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A particle effect in the order of a canvas. It plays each time it begins to run, in game time.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(std::vector<Burst> bursts) : _particles(std::move(bursts)) {}

    void Draw(DrawList& list, const Frame& frame) const override {
        _particles.Draw(list, frame.placement, frame.tint);
    }

private:
    void OnEnable() override { _particles.Emit(); }
    void Update() override { _particles.Advance(Time::Instance().Delta()); }
    void OnDisable() override { _particles.Clear(); }

    Particles _particles;
};

} // namespace engine
