/*
 * Queues background actions on the `ActionLoop` and records how their work ended, under a mutex so
 * that other threads can ask.
 */
#include "publisher/core/t_action.h"

#include "publisher/core/action_loop.h"
#include "publisher/core/sdk_context.h"
#include "publisher/core/t_sdk_exception.h"
#include "publisher/core/tavisk_main.h"

namespace publisher {

void TAction::InitTAction() {
    TaviskMain::Instance().StartRoutine(ActionLoop::Instance().Run());
}

void TAction::Schedule() {
    ActionLoop::Instance().actionQueue.Enqueue(shared_from_this());
}

void TAction::Cancel() {
    // `lock` gives null for an action that no `shared_ptr` owns, where `shared_from_this` would
    // throw.
    ActionLoop::Instance().actionQueue.Remove(weak_from_this().lock());
}

void StartAction::Invoke() {
    // The work runs before the mutex is taken, so `Done` and `Exception` can be called during a
    // long run.
    std::exception_ptr failure = Attempt([this] { Run(); });
    const std::scoped_lock lock(_mutex);
    if (failure) {
        _exception = std::move(failure);
    } else {
        _isDone = true;
    }
}

std::exception_ptr StartAction::Exception() const {
    const std::scoped_lock lock(_mutex);
    return _exception;
}

bool StartAction::Done() const {
    const std::scoped_lock lock(_mutex);
    return _isDone;
}

bool UnitAction::MayBlock() const {
    const Settings& settings = SdkContext::CurrentSettings();
    // With both addresses empty there is no server of the SDK's to wait for.
    return !settings.dataWarehouseUrl.empty() || !settings.abConfigUrl.empty();
}

} // namespace publisher
