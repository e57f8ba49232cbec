#pragma once

#include <memory>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/base/facility.h"

namespace engine {

/// Owns the running tweens and moves them on once a frame, in the order they were started.
class TweenRunner : public Facility<TweenRunner> {
public:
    void Add(std::shared_ptr<Timeline> timeline) { _started.push_back(std::move(timeline)); }

    /// For the engine. A tween that fails is logged and killed; one started by a callback waits a frame.
    void Update();

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
    std::vector<std::shared_ptr<Timeline>> _started; ///< Since the last update began.
};

} // namespace engine
