#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace engine {

/// A callback without arguments; it may be empty.
using Action = std::function<void()>;

/// Runs `action` unless it is empty.
inline void RunIfSet(const Action& action) {
    if (action) {
        action();
    }
}

/// A listener of an `Event`: a callable, optionally tied to the life of an owner.
template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    /// A callable that belongs to nobody.
    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::invocable<Callable&, Args...>)
        Delegate(Callable callable)
        : _function(std::move(callable)) {}

    /// A callable that is never called after `owner` has been destroyed.
    Delegate(const Object& owner, Function function)
        : _function(std::move(function)), _owner(owner.Lifetime()) {}

    /// A method of `target`, which is also the owner when it is an `Object`.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method)
        : _function([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
          _target(target) {
        static_assert(sizeof method <= sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
        if constexpr (std::derived_from<T, Object>) {
            _owner = target->Lifetime();
        }
    }

    /// False when there is nothing to call or the owner is gone.
    bool IsCallable() const { return _function && !(_owner && _owner->expired()); }

    /// Whether both stand for the same method of the same object. Plain callables match nothing.
    bool Matches(const Delegate& other) const {
        return _target != nullptr && _target == other._target && _method == other._method;
    }

    void operator()(Args... args) const { _function(std::forward<Args>(args)...); }

private:
    Function _function;
    std::optional<std::weak_ptr<const void>> _owner;
    const void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
};

} // namespace engine
