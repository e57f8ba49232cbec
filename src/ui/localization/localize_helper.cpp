#include "ui/localization/localize_helper.h"

#include "engine/base/unicode.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "ui/localization/localization.h"

void LocalizeHelper::SetValue(const std::string& value) {
    if (!_textComponent) {
        return;
    }
    if (value.empty()) {
        _textComponent->text = fmt::format("#{}_{}", Category, Key);
        return;
    }
    switch (caseSelect) {
    case TextCaseComponent::None:
        _textComponent->text = value;
        break;
    case TextCaseComponent::UpperCase:
        _textComponent->text = engine::ToUpper(value);
        break;
    case TextCaseComponent::LowerCase:
        _textComponent->text = engine::ToLower(value);
        break;
    case TextCaseComponent::CamelCase:
        break;
    }
}

void LocalizeHelper::Start() {
    _textComponent = Owner().FindComponent<engine::Text>();
    _mStarted = true;
    Localize();
}

void LocalizeHelper::OnEnable() {
    if (_mStarted) {
        Localize();
    }
}

void LocalizeHelper::Localize() {
    if (Key.empty() && _textComponent) {
        Key = _textComponent->text;
    }
    if (!Key.empty()) {
        SetValue(Localization::Current().Get(Category, Key));
    }
}
