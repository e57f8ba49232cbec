#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/facility.h"
#include "engine/base/latch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0; ///< The mouse is finger 0.
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0, 0}; ///< On the `Screen`.
};

/// What the player does during this frame. Main thread only.
class Input : public Facility<Input> {
public:
    /// Stands in `TypedText` for the backspace key.
    static constexpr char kBackspace = '\b';

    /// One entry for each finger that is down or was just lifted, but for those that the user interface has
    /// claimed; none while the input is captured. A finger changes phase once a frame, so even the shortest
    /// tap is seen to begin and then to end.
    std::span<const Touch> Touches() const;

    /// As `Touches`, captured or not: what the user interface sees.
    std::span<const Touch> AllTouches() const { return _touches; }

    /// UTF-8 text typed since the last frame.
    const std::string& TypedText() const { return _typed; }

    /// Hides the touches from the game, for something that stands in front of it, up to and including the
    /// frame in which the hold is released.
    [[nodiscard]] Hold Capture() { return _capture.Acquire(); }

    /// Hides a finger from `Touches` from now until it is lifted, for the user interface that it went down
    /// on.
    void Claim(int fingerId);

    /// For the window, or whatever stands in for it: reports what will show from the next frame on.
    void Report(Touch touch) { _reported.push_back(touch); }
    void ReportText(std::string_view text) { _reportedText += text; }

    /// For the engine.
    void BeginFrame();

private:
    /// Answers false when the report must wait for a later frame.
    bool Apply(const Touch& report);

    std::vector<Touch> _reported;
    std::vector<Touch> _touches;
    std::vector<Touch> _unclaimed; ///< `_touches` without the claimed fingers.
    std::vector<int> _claimed;
    std::string _reportedText;
    std::string _typed;
    Latch _capture;
    bool _capturedAtFrameStart = false;
};

} // namespace engine
