#pragma once

#include "engine/scene/component.h"
#include "ui/popup_motion.h"

/// The root component of a window that the `WindowFrame` opens.
class WindowController : public engine::Component {
public:
    /// The part that grows as the window opens; the rest, such as a dimmer, just appears.
    engine::Ref<engine::GameObject> body;

protected:
    /// Each time the window is opened, just before it shows.
    virtual void OnPropertiesSet() {}

private:
    friend class WindowFrame;

    PopupMotion _motion;
};
