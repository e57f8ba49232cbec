#include "publisher/core/action_loop.h"

#include "publisher/core/tavisk_main.h"
#include "publisher/core/workers.h"

namespace publisher {
namespace {

constexpr engine::Seconds kPassInterval{1};

} // namespace

engine::Routine ActionLoop::Run() {
    while (TaviskMain::ApplicationRunning()) {
        RunDue();
        co_await engine::WaitForSeconds(kPassInterval);
    }
}

void ActionLoop::RunDue() {
    _pass = actionQueue.Clear(std::move(_pass));
    for (const std::shared_ptr<TAction>& action : _pass) {
        if (!action->CanInvoke()) {
            action->Schedule();
        } else if (action->MayBlock()) {
            Workers::Instance().RunInPool([action] { action->Invoke(); });
        } else {
            action->Invoke();
        }
    }
    _pass.clear();
}

} // namespace publisher
