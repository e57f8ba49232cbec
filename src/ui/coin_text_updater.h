#pragma once

#include "engine/ui/text.h"

/// Keeps a text showing the player's coins.
class CoinTextUpdater : public engine::Component {
public:
    /// The text of the same object, unless set.
    engine::Ref<engine::Text> text;

private:
    void Start() override;
    void OnDestroy() override;
    void OnCoinUpdated(int coin) const;
};
