#pragma once

#include <cstddef>
#include <string>

#include "engine/base/event.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of text that the player types after tapping the field.
class InputField : public Control {
public:
    /// Shows the value, with a caret while the field has the focus.
    Ref<Text> label;

    /// Optional: active while the field is empty and does not have the focus.
    Ref<GameObject> placeholder;

    /// Typing stops at this many characters.
    std::size_t characterLimit = 32;

    /// Shows a dot in place of each character.
    bool isSecret = false;

    /// Raised at each change, so once for each typed character.
    Event<const std::string&> onValueChanged;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

private:
    void Update() override;
    void OnText(std::string_view typed) override;

    std::string _value;
};

} // namespace engine
