#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

/// Nudges the bars sideways once a second, so that a balanced bar cannot hang for ever.
class WindSimulator : public engine::Component {
public:
    /// Sideways force of one push, which lasts one physics step.
    float pushForce = 0;

    /// 1 blows right, -1 blows left; any other value picks a side at random.
    void ChangeWindDirection(int forceDirection);

private:
    void Start() override;
    engine::Routine PushEverySecond() const;
    void Push() const;

    glm::vec2 _windDirection{0, 0};
};
