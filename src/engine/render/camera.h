#pragma once

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks at the world from its object's position. Whatever the screen's shape, all of `viewSize` is visible,
/// and the view grows beyond it along the other axis.
class Camera : public Component {
public:
    /// In world units.
    glm::vec2 viewSize{13.5F, 24};

    /// Shows where nothing is drawn.
    Color background = Color::Hex(0x000000);

    /// The camera that began to run last; none when it has stopped.
    static Ref<Camera> Main();

    /// Screen pixels to a world unit.
    float PixelsPerUnit() const;

    /// How much of the world the screen shows, in world units.
    glm::vec2 VisibleSize() const;

    glm::vec2 ScreenToWorld(glm::vec2 screenPoint) const;
    glm::vec2 WorldToScreen(glm::vec2 worldPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
