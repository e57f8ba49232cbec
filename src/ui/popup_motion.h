#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/game_object.h"

struct PopupStyle {
    engine::Seconds openTime{0.25F};
    engine::Seconds closeTime{0.25F};
    engine::Ease closeEase = engine::Ease::OutQuad;
    bool inRealTime = false;
};

/// Scales one popup in and out. Each movement ends the one before it, callback and all.
class PopupMotion {
public:
    /// `holder` is what is shown and hidden, and `popup` what is scaled. It starts hidden.
    void Attach(engine::GameObject& holder, engine::GameObject& popup, PopupStyle style = {});

    /// True from `Open` until it starts to close.
    bool IsOpen() const { return _isOpen; }

    void Open();

    /// Runs `onClosed` once the holder has been hidden.
    void Close(engine::Action onClosed = {});

    void HideAtOnce();

private:
    void ScaleTo(float scale, engine::Seconds duration, engine::Ease ease);

    engine::Ref<engine::GameObject> _holder;
    engine::Ref<engine::GameObject> _popup;
    PopupStyle _style;
    engine::Tween _tween;
    bool _isOpen = false;
};
