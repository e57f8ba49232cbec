#pragma once

#include <glm/vec2.hpp>

#include "engine/base/facility.h"

namespace engine {

/// The surface that the game is drawn on. Screen positions are real pixels from its top left corner.
class Screen : public Facility<Screen> {
public:
    static constexpr glm::ivec2 kDefaultSize{540, 960};

    glm::ivec2 Size() const { return _size; }

    /// An empty size, as a minimised window reports, is ignored.
    void SetSize(glm::ivec2 size) {
        if (size.x > 0 && size.y > 0) {
            _size = size;
        }
    }

private:
    glm::ivec2 _size = kDefaultSize;
};

} // namespace engine
