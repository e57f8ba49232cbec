#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace publisher {

/// The update prompt's panel. The application registers a template with this on its root as `kResource`.
class TaviskPopupForceUpdate final : public engine::Component {
public:
    static constexpr const char* kResource = "TaviskPopupForceUpdate";

    engine::Ref<engine::GameObject> groupOkCancel; ///< Holds `textUpdate`'s button and `textCancel`'s.
    engine::Ref<engine::GameObject> groupOk;       ///< Holds `textUpdate1`'s button.
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textUpdate;
    engine::Ref<engine::Text> textUpdate1;
    engine::Ref<engine::Text> textCancel;

    /// Leaves the player no way to close it.
    void ShowOkOnly() const;
    void ShowOkCancel() const;
    /// Puts the texts into the device's language, if the language asset has it.
    void UpdateUI() const;

    /// Opens the store page. The panel stays open.
    static void ButtonUpdate();
    void ButtonCancel() const;
};

} // namespace publisher
