#include "ui/developer/cheat_popup.h"

#include "core/button_clicks.h"
#include "core/visibility.h"
#include "engine/base/parse_number.h"
#include "engine/base/unicode.h"
#include "ui/windows/window_frame.h"

void CheatPopup::Start() {
    ButtonCallBack::AddListener(*levelBtn, {this, &CheatPopup::GoToLevel});
    ButtonCallBack::AddListener(*testSegmentBtn, {this, &CheatPopup::TestSegment});
    passwordField->onValueChanged.Add({*this, [this](const std::string& /*text*/) { CheckPassword(); }});
}

void CheatPopup::OnPropertiesSet() {
    closeBtn->Owner().SetActive(!isUnlocked);
    passwordField->SetValue({});
}

void CheatPopup::CheckPassword() {
    const std::string& typed = passwordField->Value();
    if (typed == PASSWORD) {
        isUnlocked = true;
        Extension::Hide(*closeBtn);
    } else if (engine::CharacterCount(typed) == engine::CharacterCount(PASSWORD)) {
        Close();
    }
}

void CheatPopup::GoToLevel() {
    if (engine::ParseNumber<int>(levelField->Value())) {
        Close();
    }
}

void CheatPopup::Close() {
    WindowFrame::Instance()->CloseAllWindows();
}
