#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades its object and everything below it as one.
class CanvasGroup : public Component {
public:
    /// When false, the pointer passes through the whole group.
    bool blocksPointer = true;

    /// Multiplies the opacity of every graphic in the group.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
};

} // namespace engine
