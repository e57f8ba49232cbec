#pragma once

#include "publisher/core/t_action.h"

namespace publisher {

/// Wraps an action to decide when or where it runs, and may be wrapped in turn.
class ChainAction : public WrappingAction<IContinuableAction> {
public:
    using WrappingAction::WrappingAction;

    void Cancel() override;
};

/// Holds its action back until the SDK's start-up has succeeded.
class WaitInit : public ChainAction {
public:
    using ChainAction::ChainAction;

    bool CanInvoke() const override;
};

/// Runs its action on the main thread: at once when invoked there, otherwise in the next frame.
class MainThreadAction : public ChainAction {
public:
    using ChainAction::ChainAction;

    void Invoke() override;
};

} // namespace publisher
