#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace publisher {

/// Work that is advanced one step at a time.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;

    /// Takes a step, and answers false when there was none left.
    virtual bool MoveNext() = 0;
    /// What the last step yielded.
    virtual const std::any& Current() const = 0;
};

/// A routine for a `Sequence` to run. Each `co_yield` ends a step and hands over one of these:
///
///     co_yield {};                          // nothing
///     co_yield 3;                           // a value
///     co_yield Download(url);               // other `Steps`, or a shared `Sequence`, to run to the end
///     first co_yield engine::WaitForSeconds(1s);  // a wait
///
/// A failure ends the routine and reaches whoever advanced it.
class [[nodiscard]] Steps final : public IEnumerator {
public:
    struct promise_type {
        // Were this an aggregate, `current` would be made from the routine's arguments.
        promise_type() = default;

        Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        template <class Value = std::any>
        std::suspend_always yield_value(Value value) {
            if constexpr (std::same_as<Value, Steps>) {
                current = std::shared_ptr<IEnumerator>(std::make_shared<Steps>(std::move(value)));
            } else if constexpr (std::convertible_to<Value, std::shared_ptr<IEnumerator>>) {
                current = std::shared_ptr<IEnumerator>(std::move(value));
            } else {
                current = std::move(value);
            }
            return {};
        }

        std::any current;
        std::exception_ptr failure;
    };

    Steps(Steps&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Steps() override;

    bool MoveNext() override;
    const std::any& Current() const override { return _handle.promise().current; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Steps(Handle handle) : _handle(handle) {}

    Handle _handle;
};

} // namespace publisher
