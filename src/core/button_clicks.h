#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/ui/button.h"

/// Tracked buttons: the usual way to wire a button.
namespace Extension {

/// Each click plays the click sound, runs `callback` and then, unless `buttonName` is empty, is reported with
/// `TrackEvent`. A click whose callback fails is not reported.
void AddListener(engine::Button& button, engine::Delegate<> callback, std::string buttonName,
                 std::string value = {}, bool withSecondTracking = true);

/// Reports a click to the first analytics service as "NAME" or "NAME_VALUE", and to the second with the two
/// apart.
void TrackEvent(const std::string& buttonName, const std::string& value, bool withSecondTracking = true);

} // namespace Extension

/// Plain buttons, which stay silent and untracked.
namespace ButtonCallBack {

inline void AddListener(engine::Button& button, engine::Delegate<> callback) {
    button.onClick.Add(std::move(callback));
}

inline void PlayClick(const engine::Action& callback) {
    engine::RunIfSet(callback);
}

} // namespace ButtonCallBack
