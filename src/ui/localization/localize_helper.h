#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

enum class TextCaseComponent { None = 0, UpperCase = 1, LowerCase = 2, CamelCase = 3 };

/// Shows the localized text of a key in the UI text of its own object, at its start and whenever it is
/// enabled again.
class LocalizeHelper final : public engine::Component {
public:
    /// When empty, the text that the object shows at first becomes the key.
    std::string Key;
    std::string Category = "localize";
    /// `CamelCase` has no conversion, and leaves the shown text alone.
    TextCaseComponent caseSelect = TextCaseComponent::None;

    /// Shows `value`. An empty one shows "#category_key", so that a missing entry catches the eye.
    void SetValue(const std::string& value);

private:
    void Start() override;
    void OnEnable() override;
    void Localize();

    engine::Ref<engine::Text> _textComponent;
    bool _mStarted = false;
};
