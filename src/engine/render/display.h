#pragma once

namespace engine {

class DrawList;

/// Where frames end up: a window, or a picture in memory.
class Display {
public:
    virtual ~Display() = default;

    /// Must not touch a game object, for other threads read them meanwhile.
    virtual void Show(const DrawList& frame) = 0;

    /// Whether showing the last frame again would improve on what is there: the window lost its content, or
    /// something was drawn from a picture of another scale.
    virtual bool IsStale() const = 0;
};

} // namespace engine
