#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/event.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

/// A finger and the world point under it. The mouse is finger 0.
struct WorldTouch {
    glm::vec2 position{0, 0};
    int fingerId = 0;
};

/// Publishes the device's touches as world points.
class InputManager : public engine::Component {
public:
    /// Raised with the touches of one phase, in the device's order. The list is valid during the call only.
    using TouchEvent = engine::Event<std::span<const WorldTouch>>;

    static inline TouchEvent OnTouchDown;
    /// Once a physics step; once a frame while time stands still.
    static inline TouchEvent OnTouchDrag;
    /// Cancelled touches included.
    static inline TouchEvent OnTouchEnd;

private:
    void Start() override { mainCam = engine::Camera::Main(); }
    void Update() override;
    void FixedUpdate() override;
    void Publish(const TouchEvent& event, std::initializer_list<engine::TouchPhase> phases);

    engine::Ref<engine::Camera> mainCam;
    std::vector<WorldTouch> _touches; ///< Kept for its memory only.
};
