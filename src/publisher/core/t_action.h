#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/base/delegate.h"

namespace publisher {

/// Background work that says whether it may run now. An action that is scheduled, or wrapped by another, is
/// owned by a `shared_ptr`. Safe on any thread.
class TAction : public std::enable_shared_from_this<TAction> {
public:
    virtual ~TAction() = default;

    /// Starts the `ActionLoop` on the SDK's host. Main thread only.
    static void InitTAction();

    /// Hands the action to the `ActionLoop`, which runs it once, as soon as `CanInvoke` holds.
    void Schedule();
    /// Takes it off the loop's queue.
    virtual void Cancel();

    virtual bool CanInvoke() const = 0;
    /// Runs on the calling thread. A failure is kept in `Exception`, not thrown.
    virtual void Invoke() = 0;
    /// Whether a run may wait for the network, and so must be kept off the main thread.
    virtual bool MayBlock() const = 0;

    virtual std::exception_ptr Exception() const = 0;
    /// The work has finished without a failure.
    virtual bool Done() const = 0;
};

/// Makes an action and schedules it.
template <std::derived_from<TAction> Kind, class... Args>
std::shared_ptr<Kind> Schedule(Args&&... args) {
    auto action = std::make_shared<Kind>(std::forward<Args>(args)...);
    action->Schedule();
    return action;
}

/// An action that another may wrap.
class IContinuableAction : public TAction {};

/// The innermost action of a chain: the one that does the work.
class StartAction : public IContinuableAction {
public:
    bool CanInvoke() const final { return true; }
    void Invoke() override;
    bool MayBlock() const override { return true; }
    std::exception_ptr Exception() const final;
    bool Done() const override;

protected:
    /// The work, which fails by throwing.
    virtual void Run() = 0;

private:
    mutable std::mutex _mutex;
    std::exception_ptr _exception;
    bool _isDone = false;
};

/// A start action whose work has a result.
template <class T>
class StartActionOf : public StartAction {
public:
    /// That of the last run that succeeded; an empty `T` before one has.
    T Result() const {
        const std::scoped_lock lock(_resultMutex);
        return _result;
    }

    T InvokeAndGet() {
        Invoke();
        return Result();
    }

protected:
    void SetResult(T result) {
        const std::scoped_lock lock(_resultMutex);
        _result = std::move(result);
    }

private:
    mutable std::mutex _resultMutex;
    T _result{};
};

/// Runs a callback, which may wait for nothing but the SDK's own servers.
class UnitAction final : public StartAction {
public:
    explicit UnitAction(engine::Action action) : _action(std::move(action)) {}

    bool MayBlock() const override;

private:
    void Run() override { _action(); }

    engine::Action _action;
};

/// What an action wraps: another action, or a callback, which becomes a `UnitAction`.
struct BaseAction : std::shared_ptr<IContinuableAction> {
    template <std::derived_from<IContinuableAction> Kind>
    BaseAction(std::shared_ptr<Kind> action) : shared_ptr(std::move(action)) {}

    template <std::invocable Callback>
    BaseAction(Callback callback) : shared_ptr(std::make_shared<UnitAction>(std::move(callback))) {}
};

/// A `Kind` of action that leaves everything to the one it wraps.
template <class Kind>
class WrappingAction : public Kind {
public:
    explicit WrappingAction(BaseAction base) : _base(std::move(base)) {}

    bool CanInvoke() const override { return _base->CanInvoke(); }
    void Invoke() override { _base->Invoke(); }
    bool MayBlock() const override { return _base->MayBlock(); }
    std::exception_ptr Exception() const override { return _base->Exception(); }
    bool Done() const override { return _base->Done(); }

protected:
    IContinuableAction& Base() const { return *_base; }

private:
    BaseAction _base;
};

} // namespace publisher
