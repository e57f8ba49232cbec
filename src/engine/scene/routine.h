#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/base/seconds.h"

namespace engine {

/// Names a started routine. `None` names nothing, and stopping it does nothing.
enum class RoutineId : std::uint64_t { None };

/// What a suspended routine is waiting for. Routines make one with the functions below `Routine`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime };

    Kind kind = Kind::NextFrame;
    Seconds duration{0};
};

/// Behaviour that spans frames, written top to bottom:
///
///     Routine Lamp::Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             Toggle();
///             co_await WaitForSeconds(0.5s);
///         }
///     }
///
/// Nothing runs until `Component::StartRoutine`, or until another routine `co_await`s this one, which runs
/// it to its end in place. The routine outlives the call that made it: take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs up to the next wait or the end. A failure ends the routine and reaches the caller.
    void Resume();

    bool IsDone() const { return _handle.done(); }

    /// What the last `Resume` stopped at.
    const Wait& PendingWait() const { return _handle.promise().wait; }

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        auto await_transform(Routine&& awaited) { return Nested{*this, awaited}; }

        Wait wait;
        Routine* inner = nullptr; ///< The routine being awaited; it lives in this one's frame.
        std::exception_ptr failure;
    };

private:
    /// Suspends the outer routine; `Resume` then steps the inner one until it has ended.
    struct Nested {
        static bool await_ready() { return false; }
        void await_suspend(Handle) const { outer.inner = &inner; }
        void await_resume() const { inner.RethrowFailure(); }

        promise_type& outer;
        Routine& inner;
    };

    explicit Routine(Handle handle) : _handle(handle) {}

    void Advance();
    void RethrowFailure() const;

    Handle _handle;
};

/// Resumes in the next frame.
inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

/// Resumes after this frame has been drawn, or after the next when that moment has passed.
inline Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Resumes in the first later frame in which `duration` of game time has passed. A wait of zero ends in the
/// next frame at any time scale. Waits in a row add up exactly: each counts from when the last one was due.
inline Wait WaitForSeconds(Seconds duration) {
    return {Wait::Kind::GameTime, duration};
}

/// As `WaitForSeconds`, but the time scale and pauses do not hold it up.
inline Wait WaitForSecondsRealtime(Seconds duration) {
    return {Wait::Kind::RealTime, duration};
}

} // namespace engine
