#include "publisher/core/chain_actions.h"

#include "publisher/core/tavisk_main.h"

namespace publisher {

void ChainAction::Cancel() {
    TAction::Cancel();
    Base().Cancel();
}

bool WaitInit::CanInvoke() const {
    return TaviskMain::InitComplete() && ChainAction::CanInvoke();
}

void MainThreadAction::Invoke() {
    if (TaviskMain::MainThreadId() == std::this_thread::get_id()) {
        ChainAction::Invoke();
    } else {
        TaviskMain::RunNextFrame([self = shared_from_this(), this] { Base().Invoke(); });
    }
}

} // namespace publisher
