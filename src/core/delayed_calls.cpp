/*
 * Runs a callback after a wait in game time, frame ends or real time; each starter passes its
 * arguments to the matching coroutine and starts that on the owner.
 */
#include "core/delayed_calls.h"

namespace Extensions {

void StartDelayMethod(const engine::Component& owner, engine::Seconds time, engine::Action callback) {
    owner.StartRoutine(Delay(time, std::move(callback)));
}

void DelayMethodAfterFrame(const engine::Component& owner, int frameCount, engine::Action callback) {
    owner.StartRoutine(DelayFrame(frameCount, std::move(callback)));
}

void StartDelayMethodRealTime(const engine::Component& owner, engine::Seconds time, engine::Action callback) {
    owner.StartRoutine(DelayReal(time, std::move(callback)));
}

// The callback is taken by value, because the coroutine resumes after its caller has returned and
// a reference could dangle by then.
engine::Routine Delay(engine::Seconds time, engine::Action callback) {
    co_await engine::WaitForSeconds(time);
    engine::RunIfSet(callback);
}

engine::Routine DelayFrame(int frameCount, engine::Action callback) {
    // A count of 2 waits for two frame ends; 0 or a negative count skips the loop.
    for (int ended = 0; ended < frameCount; ++ended) {
        co_await engine::WaitForEndOfFrame();
    }
    engine::RunIfSet(callback);
}

engine::Routine DelayReal(engine::Seconds time, engine::Action callback) {
    if (time > engine::Seconds::zero()) {
        co_await engine::WaitForSecondsRealtime(time);
    }
    engine::RunIfSet(callback);
}

} // namespace Extensions
