/*
 * Reads the table of fixed bar outlines from a JSON resource and loads the coloured pictures of a
 * shape. The two meet in the name: a table entry's name is the stem of its sprite files.
 */
#include "app/puzzle/bar_shapes.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/io/json_record.h"
#include "engine/io/resources.h"

namespace app {

BOOST_DESCRIBE_STRUCT(BarShape, (), (type, name, outline))

namespace {

constexpr int kColourCount = 6;

struct BarShapeTable {
    std::vector<BarShape> shapes;
};
BOOST_DESCRIBE_STRUCT(BarShapeTable, (), (shapes))

} // namespace

std::vector<BarShape> LoadBarShapes() {
    const std::string name = "Configuration/BarShapes";
    const std::optional<std::string> text = engine::Resources::Instance().LoadText(name);
    if (!text) {
        throw std::runtime_error(fmt::format("{} is missing", name));
    }
    try {
        return engine::FromJson<BarShapeTable>(*text, engine::JsonMode::Strict).shapes;
    } catch (const engine::JsonError& error) {
        // Keeps the exception type but puts the resource's name in front, so that the message
        // tells which table is malformed.
        throw engine::JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

std::vector<engine::SharedSprite> LoadBarSprites(const std::string& shapeName) {
    std::vector<engine::SharedSprite> sprites;
    // Layers count from 1 but the vector from 0: "rectangle" loads bars/rectangle_1 to
    // bars/rectangle_6 into indices 0 to 5.
    for (int layer = 1; layer <= kColourCount; ++layer) {
        sprites.push_back(engine::Sprite::Load(fmt::format("bars/{}_{}", shapeName, layer)));
    }
    return sprites;
}

} // namespace app
