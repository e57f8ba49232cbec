#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"

/// Makes the button of its object switch one setting on and off. It reads the setting once, at its start.
class UtilityButton : public engine::Component {
public:
    /// The names are sent to analytics.
    enum class ButtonType { Music, Sound, Vibrate };
    BOOST_DESCRIBE_NESTED_ENUM(ButtonType, Music, Sound, Vibrate)

    ButtonType type = ButtonType::Music;

protected:
    /// Runs at the start, before the state is first drawn.
    virtual void ExtraInit() {}

    virtual void UpdateButtonImage(bool isOn) = 0;

private:
    void Start() override;
    void OnButtonClicked();

    bool _isOn = false;
};
