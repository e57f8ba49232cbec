/*
 * Handles a button click from sound to report, and builds a spin, counted or endless, out of
 * repeated quarter turns.
 */
#include "core/toolkit/extension.h"

#include <glm/common.hpp>

#include "analytics/base_tracking.h"
#include "engine/animation/tweens.h"
#include "engine/base/saturate.h"
#include "ui/toolkit/sound_manager.h"

namespace Extension {

void PlayClick(const engine::Action& callback, std::string_view buttonName) {
    SoundManager::PlaySound(SoundName::Click);
    engine::RunIfSet(callback);
    BaseTracking::EventTracking().ButtonClick(buttonName);
}

engine::Tween DOLocalSpin(engine::GameObject& target, Axis axis, engine::Seconds durationPerSpin,
                          bool clockWise, int spinTimes) {
    constexpr std::int64_t kQuarters = 4;
    constexpr float kFullTurn = 360;
    constexpr float kQuarterTurn = kFullTurn / kQuarters;

    if (axis < Axis::X || axis > Axis::Z) {
        return {};
    }
    const int index = static_cast<int>(axis);
    // Angles are brought into the range from 0 to 360 first, so -30 becomes 330 and a clockwise
    // quarter aims at 420.
    const glm::vec3 current = glm::mod(glm::vec3(target.LocalTilt(), target.LocalRotation()), kFullTurn);
    glm::vec3 angles(0);
    angles[index] = current[index] + (clockWise ? kQuarterTurn : -kQuarterTurn);
    // Two spins make eight quarters. The product is formed in 64 bits and then clamped to int;
    // counts below 1 pass unchanged.
    return engine::tween::LocalRotate(target, angles, durationPerSpin / kQuarters)
        .Repeat(spinTimes < 1 ? spinTimes : engine::SaturatedInt(spinTimes * kQuarters),
                engine::Loop::Incremental);
}

} // namespace Extension
