#pragma once

#include "publisher/core/steps.h"

namespace publisher {

/// A service that the start-up creates first, and that is told of stops. Main thread.
class ITEssential {
public:
    virtual ~ITEssential() = default;

    /// Before the continue handlers.
    virtual void OnPreContinue() = 0;
    /// After the stop handlers.
    virtual void OnPostStop() = 0;
};

/// A participant of the start-up, which runs its `Init` to the end before it turns to the next. Main thread.
class ITInit {
public:
    virtual ~ITInit() = default;

    virtual Steps Init() = 0;
};

} // namespace publisher
