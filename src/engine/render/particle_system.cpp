/*
 * Ties particles to a scene object: its transform places them, game time advances them, and
 * enabling can start them.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace engine {

void ParticleSystem::Draw(DrawList& list) const {
    _particles.Draw(list, InPixels(Owner().LocalToWorld()));
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::Update() {
    _particles.Advance(Time::Instance().Delta());
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Otherwise leftovers would resume when the object is enabled again.
    _particles.Clear();
}

} // namespace engine
