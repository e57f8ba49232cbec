#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/component.h"

/// Actions that run later, as routines of `owner`: they are dropped when it stops running or stops its
/// routines.
namespace Extensions {

/// After `time` of game time.
void StartDelayMethod(const engine::Component& owner, engine::Seconds time, engine::Action callback);

/// After `frameCount` frame ends, at any time scale; at once for 0 or less.
void DelayMethodAfterFrame(const engine::Component& owner, int frameCount, engine::Action callback);

/// After `time` of real time; at once for 0 or less.
void StartDelayMethodRealTime(const engine::Component& owner, engine::Seconds time, engine::Action callback);

/// The routines behind the three, for a caller that wants to start one itself and keep its id.
engine::Routine Delay(engine::Seconds time, engine::Action callback);
engine::Routine DelayFrame(int frameCount, engine::Action callback);
engine::Routine DelayReal(engine::Seconds time, engine::Action callback);

} // namespace Extensions
