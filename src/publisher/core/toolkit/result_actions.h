#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <thread>

#include "publisher/core/chain_actions.h"
#include "publisher/core/t_sdk_exception.h"
#include "publisher/core/toolkit/delay_action.h"
#include "publisher/core/workers.h"

// Actions that carry a result:
//
//     auto level = std::make_shared<UnitActionOf<int>>(ReadLevel);
//     std::optional<int> result = WaitInitOf<int>(level).TryInvoke();

namespace publisher {

template <class T>
class UnitActionOf final : public StartActionOf<T> {
public:
    explicit UnitActionOf(std::function<T()> function) : _function(std::move(function)) {}

private:
    void Run() override { this->SetResult(_function()); }

    std::function<T()> _function;
};

/// A `Chain` action over any action that has a `Result` of `T`.
template <class T, std::derived_from<ChainAction> Chain>
class ChainActionOf : public Chain {
public:
    /// `args` are what `Chain` takes after its base.
    template <class Source, class... Args>
    explicit ChainActionOf(const std::shared_ptr<Source>& base, Args... args)
        : Chain(base, args...), _result([base] { return base->Result(); }) {}

    T Result() const { return _result(); }

    /// Runs now if it may; otherwise answers none.
    virtual std::optional<T> TryInvoke() {
        if (!this->CanInvoke()) {
            return std::nullopt;
        }
        this->Invoke();
        return Result();
    }

    /// Blocks until it may run, so it is for worker threads. Throws when the SDK ends first.
    T InvokeAndGet() {
        WaitUntil([this] { return this->CanInvoke(); });
        return *TryInvoke();
    }

protected:
    static void WaitUntil(const std::function<bool()>& holds) {
        while (!holds()) {
            if (Workers::Instance().StopToken().stop_requested()) {
                throw TSdkException("The SDK ended before the action could run");
            }
            std::this_thread::yield();
        }
    }

private:
    std::function<T()> _result;
};

template <class T>
using WaitInitOf = ChainActionOf<T, WaitInit>;

template <class T>
using DelayActionOf = ChainActionOf<T, DelayAction>;

template <class T>
class MainThreadActionOf final : public ChainActionOf<T, MainThreadAction> {
public:
    using ChainActionOf<T, MainThreadAction>::ChainActionOf;

    /// Blocks until the main thread has done the work, and throws the work's failure.
    std::optional<T> TryInvoke() override {
        this->Invoke();
        this->WaitUntil([this] { return this->Done() || this->Exception(); });
        if (const std::exception_ptr failure = this->Exception()) {
            std::rethrow_exception(failure);
        }
        return this->Result();
    }
};

} // namespace publisher
