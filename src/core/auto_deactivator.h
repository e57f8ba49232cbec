#pragma once

#include "core/poolable.h"

/// A pooled effect that makes itself available again some time after it was taken.
class AutoDeactivator : public Poolable {
public:
    /// In game time.
    engine::Seconds delay{0};

private:
    void OnEnable() override;
};
