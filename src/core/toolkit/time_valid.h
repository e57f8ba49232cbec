#pragma once

#include "engine/base/delegate.h"
#include "engine/base/seconds.h"
#include "engine/ui/image.h"

/// A bar that empties as a span of game time runs out.
class TimeValid : public engine::Component {
public:
    /// The bar: the image of the first child, unless a builder sets another.
    engine::Ref<engine::Image> time;

    /// Starts the countdown anew. `callback` runs in the frame after the one in which the bar is empty.
    void OnShow(engine::Seconds duration, engine::Action callback);

private:
    void Awake() override;
    void Update() override;

    engine::Seconds _currentTime{0};
    engine::Seconds _maxTime{0};
    engine::Action _callback;
    bool _isEnd = false;
};
