/*
 * Edits a value one character at a time and mirrors it into a label and a placeholder. Typed text
 * is split in OnText, SetValue stores each result and raises the event only on a real change, and
 * Update rebuilds the label from the value and the focus.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/base/unicode.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

std::string WithoutLastCharacter(const std::string& text) {
    // Searching backwards stops at the first byte of the last character; `base()` points one past
    // that byte, hence the - 1.
    const auto last = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    return last == text.rend() ? std::string() : std::string(text.begin(), last.base() - 1);
}

} // namespace

void InputField::SetValue(std::string value) {
    if (value != _value) {
        _value = std::move(value);
        onValueChanged.Raise(_value);
    }
}

void InputField::Update() {
    if (placeholder) {
        placeholder->SetActive(_value.empty() && !HasFocus());
    }
    if (!label) {
        return;
    }
    std::string& shown = label->text;
    shown.assign(isSecret ? std::string_view() : _value);
    for (std::size_t dots = isSecret ? CharacterCount(_value) : 0; dots > 0; --dots) {
        shown += "•";
    }
    if (HasFocus()) {
        shown += '|';
    }
}

void InputField::OnText(std::string_view typed) {
    // A listener may close the window that holds this field in the middle of the text.
    while (!typed.empty() && IsRunning()) {
        const std::string_view character(typed.begin(),
                                         std::find_if(typed.begin() + 1, typed.end(), StartsCharacter));
        typed.remove_prefix(character.size());
        // Handled before the limit is tested, so a full field can still be shortened.
        if (character.front() == Input::kBackspace) {
            SetValue(WithoutLastCharacter(_value));
        } else if (CharacterCount(_value) < characterLimit) {
            SetValue(_value + std::string(character));
        }
    }
}

} // namespace engine
