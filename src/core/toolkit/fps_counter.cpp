/*
 * Smooths the unscaled frame time once per update and draws it as milliseconds and frames per
 * second, with the text sized and placed in screen pixels whatever the camera shows.
 */
#include "core/toolkit/fps_counter.h"

#include <limits>

#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace {

/// How much the latest frame counts.
constexpr float kSmoothing = 0.1F;

constexpr int kPercentOfScreenHeight = 2;
constexpr engine::Color kRed{1, 0, 0, 1};

/// Lays text out in screen pixels, y up, around `screenPoint`.
engine::Affine PlacementAt(glm::vec2 screenPoint, const engine::Affine& worldToScreen) {
    const glm::vec2 origin = worldToScreen.InversePoint(screenPoint);
    return {.xAxis = worldToScreen.InversePoint(screenPoint + glm::vec2(1, 0)) - origin,
            .yAxis = worldToScreen.InversePoint(screenPoint - glm::vec2(0, 1)) - origin,
            .origin = origin};
}

} // namespace

FPS_Counter::FPS_Counter() {
    SetSortingOrder(std::numeric_limits<int>::max());
}

void FPS_Counter::Update() {
    // Moves a tenth of the way to the latest frame. From the initial 0, steady frames of 20 ms
    // give 2 ms, then 3.8 ms, and so on towards 20.
    _deltaTime += (engine::Time::Instance().UnscaledDelta() - _deltaTime) * kSmoothing;
}

void FPS_Counter::Draw(engine::DrawList& list) const {
    // Integer arithmetic drops the fraction: a screen 1080 pixels high gives 21.
    const int linePixels = list.screenSize.y * kPercentOfScreenHeight / 100;
    const auto lineHeight = static_cast<float>(linePixels);
    const float milliseconds = std::chrono::duration<float, std::milli>(_deltaTime).count();
    // Before the first update the time is 0, which must not be divided by.
    const float framesPerSecond = milliseconds > 0 ? 1 / _deltaTime.count() : 0;
    list.AddText({.placement = PlacementAt({0, lineHeight / 2}, list.worldToScreen),
                  .fontSize = lineHeight,
                  .color = kRed,
                  .alignment = engine::TextAlignment::Left},
                 fmt::format("{:.1f} ms ({:.0f} fps)", milliseconds, framesPerSecond));
}
