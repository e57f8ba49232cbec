#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// A Catmull-Rom curve through points, measured by length so that it can be travelled at an even speed.
class Spline {
public:
    /// Takes all the memory it will need. The curve is usable after `StartFrom`.
    explicit Spline(std::span<const glm::vec2> points);

    /// Puts `start` before the points, unless it is the first of them, and measures the curve. Call it once.
    void StartFrom(glm::vec2 start);

    /// The point at `share` of the length; the nearer end for a share outside 0 to 1.
    glm::vec2 PointAt(float share) const;

private:
    /// Straight pieces by which the stretch between two points is measured.
    static constexpr int kResolution = 10;

    /// `position` counts points: 1.5 lies between the second and the third.
    glm::vec2 Evaluate(float position) const;

    std::vector<glm::vec2> _points;
    std::vector<float> _distances; ///< From the start to the end of each straight piece, after a leading 0.
};

} // namespace engine
