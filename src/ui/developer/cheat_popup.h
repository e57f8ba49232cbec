#pragma once

#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "ui/windows/window_controller.h"

/// The developer panel. Its actions lie under `closeBtn` until the access code has been typed, and change
/// nothing in the game.
class CheatPopup : public WindowController {
public:
    explicit CheatPopup(std::string accessCode) : PASSWORD(std::move(accessCode)) {}

    engine::Ref<engine::Button> levelBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> testSegmentBtn;
    engine::Ref<engine::InputField> levelField;
    engine::Ref<engine::InputField> passwordField;

    /// The access code unlocks the panel for good; any other text of its length closes it.
    void CheckPassword();

    /// Closes the panel, unless the level field holds no whole number.
    void GoToLevel();

    void TestSegment() {}
    static void Close();

private:
    void Start() override;
    void OnPropertiesSet() override;

    const std::string PASSWORD;
    bool isUnlocked = false;
};
