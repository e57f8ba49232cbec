#pragma once

#include <string>
#include <vector>

#include "engine/physics/polygon.h"
#include "engine/render/sprite.h"
#include "gameplay/level_data.h"

namespace app {

/// A fixed bar outline, as tools/art generates it together with its sprites.
struct BarShape {
    BarType type{};
    /// What its sprites are named after.
    std::string name;
    engine::Polygon outline;
};

/// Every shape but the rectangle. Throws when the table is missing or malformed.
std::vector<BarShape> LoadBarShapes();

/// The pictures of a shape's name, or of "rectangle": one colour to a layer, from layer 1 up.
std::vector<engine::SharedSprite> LoadBarSprites(const std::string& shapeName);

} // namespace app
