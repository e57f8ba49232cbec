#pragma once

#include <memory>

namespace engine {

/// Keeps a `Latch` held until it is reset or destroyed.
using Hold = std::shared_ptr<const void>;

/// A state that lasts for as long as anybody holds it. Main thread only.
class Latch {
public:
    [[nodiscard]] Hold Acquire() {
        Hold hold = IsHeld() ? _holders.lock() : std::make_shared<char>();
        _holders = hold;
        return hold;
    }

    bool IsHeld() const { return !_holders.expired(); }

private:
    std::weak_ptr<const void> _holders;
};

} // namespace engine
