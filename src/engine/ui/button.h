#pragma once

#include "engine/base/event.h"
#include "engine/ui/control.h"

namespace engine {

/// While it is pressed, the canvas draws the button's object and everything below it smaller and darker.
class Button : public Control {
public:
    /// Raised when a finger that went down on the button is lifted over it.
    Event<> onClick;

private:
    void OnClick() override { onClick.Raise(); }
};

} // namespace engine
