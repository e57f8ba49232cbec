#include "engine/animation/spline.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

namespace engine {

Spline::Spline(std::span<const glm::vec2> points) {
    _points.reserve(points.size() + 1);
    _points.assign(points.begin(), points.end());
    _distances.reserve(points.size() * kResolution + 1);
}

void Spline::StartFrom(glm::vec2 start) {
    if (_points.empty() || _points.front() != start) {
        _points.insert(_points.begin(), start);
    }
    _distances.push_back(0);
    glm::vec2 previous = start;
    for (std::size_t piece = 1; piece <= (_points.size() - 1) * kResolution; ++piece) {
        const glm::vec2 point = Evaluate(static_cast<float>(piece) / kResolution);
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

glm::vec2 Spline::PointAt(float share) const {
    const float distance = std::max(share, 0.0F) * _distances.back();
    const auto after = std::ranges::upper_bound(_distances, distance);
    if (after == _distances.end()) {
        return _points.back();
    }
    const auto before = after - 1;
    const float within = (distance - *before) / (*after - *before);
    return Evaluate((static_cast<float>(before - _distances.begin()) + within) / kResolution);
}

glm::vec2 Spline::Evaluate(float position) const {
    const int index = static_cast<int>(position);
    const auto at = [&](int offset) {
        return _points[std::clamp(index + offset, 0, static_cast<int>(_points.size()) - 1)];
    };
    return glm::catmullRom(at(-1), at(0), at(1), at(2), position - static_cast<float>(index));
}

} // namespace engine
