/*
 * Converts between screen pixels and world units around the camera's object, and keeps in
 * `mainCamera` the camera enabled last. The conversions share one scale, worked out anew from the
 * current screen size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// The screen's y axis points down, the world's up.
constexpr glm::vec2 kFlipY{1, -1};

Camera* mainCamera = nullptr;

glm::vec2 ScreenSize() {
    return Screen::Instance().Size();
}

} // namespace

Ref<Camera> Camera::Main() {
    return mainCamera;
}

float Camera::PixelsPerUnit() const {
    // The tighter axis decides. A 1080 by 2400 screen and a 13.5 by 24 view give min(80, 100) =
    // 80, so 30 units are visible vertically.
    const glm::vec2 fit = ScreenSize() / viewSize;
    return std::min(fit.x, fit.y);
}

glm::vec2 Camera::VisibleSize() const {
    return ScreenSize() / PixelsPerUnit();
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screenPoint) const {
    return Owner().Position() + (screenPoint - ScreenSize() / 2.0F) * kFlipY / PixelsPerUnit();
}

glm::vec2 Camera::WorldToScreen(glm::vec2 worldPoint) const {
    return ScreenSize() / 2.0F + (worldPoint - Owner().Position()) * kFlipY * PixelsPerUnit();
}

void Camera::OnEnable() {
    mainCamera = this;
}

void Camera::OnDisable() {
    // Another camera may have taken over meanwhile, and it stays the main one.
    if (mainCamera == this) {
        mainCamera = nullptr;
    }
}

} // namespace engine
