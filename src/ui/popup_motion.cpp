/*
 * Opening shows the holder and scales the popup to 1, while closing scales it to 0 and hides the
 * holder only afterwards. Both share one tween, so opening during a close cancels the pending
 * hide. `Attach` must come first, because the other calls follow its references unchecked.
 */
#include "ui/popup_motion.h"

#include <utility>

#include "core/visibility.h"
#include "engine/animation/tweens.h"

void PopupMotion::Attach(engine::GameObject& holder, engine::GameObject& popup, PopupStyle style) {
    _holder = holder;
    _popup = popup;
    _style = style;
    HideAtOnce();
}

void PopupMotion::Open() {
    _isOpen = true;
    Extension::Show(*_holder);
    ScaleTo(1, _style.openTime, engine::Ease::OutBack);
}

void PopupMotion::Close(engine::Action onClosed) {
    _isOpen = false;
    ScaleTo(0, _style.closeTime, _style.closeEase);
    // Captures the holder itself rather than this object.
    _tween.Then([holder = _holder, onClosed = std::move(onClosed)] {
        Extension::Hide(*holder);
        engine::RunIfSet(onClosed);
    });
}

void PopupMotion::HideAtOnce() {
    _isOpen = false;
    _tween.Kill();
    _popup->SetLocalScale({0, 0});
    Extension::Hide(*_holder);
}

void PopupMotion::ScaleTo(float scale, engine::Seconds duration, engine::Ease ease) {
    _tween.Kill();
    _tween = engine::tween::Scale(*_popup, scale, duration).WithEase(ease);
    if (_style.inRealTime) {
        _tween.InRealTime();
    }
}
