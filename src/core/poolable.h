#pragma once

#include "engine/scene/game_object.h"

/// A piece that the `PoolManager` hands out. It is in play while its object is active, and is never
/// destroyed.
class Poolable : public engine::Component {
public:
    /// Returns the piece: back under its holder, inactive, at unit scale, and reset.
    void UnPool();

    void SetOriginalHolder(engine::GameObject& holder) { _holder = holder; }

    /// Forgets whatever must not follow the piece into its next use. It may run on a piece that is already
    /// back.
    virtual void ResetToOriginal() {}

private:
    engine::Ref<engine::GameObject> _holder;
};
