/*
 * Makes the pool templates of the bars: one for the rectangle and one for each shape in the table.
 * AddBar puts together what they share, namely collider, body, layer sprites and a first hole, and
 * the two builders add the rest. The builders are stored as functions and do their work on the
 * object they are given.
 */
#include "app/puzzle/bar_shapes.h"
#include "app/puzzle/piece_templates.h"
#include "app/puzzle/puzzle_physics.h"
#include "engine/base/enum_name.h"
#include "gameplay/pieces/custom_bar.h"
#include "gameplay/pieces/rectangle_bar.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Sprite;

constexpr engine::DropShadow kBarShadow{.offset = {0.03F, -0.14F}, .opacity = 0.28F};

void BuildHole(GameObject& object) {
    auto& hole = object.AddComponent<HoleMask>();
    hole.rim = Sprite::Load("pieces/bar_hole");
    hole.pit = Sprite::Load("pieces/board_hole");
    hole.render = object.AddComponent<engine::SpriteRenderer>(hole.rim);
    hole.mask = object.AddComponent<engine::SpriteMask>();
    hole.mask->sprite = Sprite::Load("pieces/bar_hole_mask");
    // A hole starts switched off, so a new bar shows none until its hole is activated.
    object.SetActive(false);
}

/// What both kinds of bar have. Layer 0 takes `boardSprite`.
template <class Bar>
Bar& AddBar(GameObject& object, const std::string& shapeName, const std::string& boardSprite) {
    auto& bar = object.AddComponent<Bar>();
    bar.hitBox = object.AddComponent<engine::PolygonCollider>();
    bar.hitBox->SetFriction(kFriction);
    bar.rb = object.AddComponent<engine::Rigidbody>();
    bar.rb->material = kBarMaterial;

    bar.layerSprites = LoadBarSprites(shapeName);
    // Putting the board's picture in front makes the index equal the layer: 0 is `boardSprite` and
    // 1 to 6 are the colours. The renderer below starts with the last of them, layer 6.
    bar.layerSprites.insert(bar.layerSprites.begin(), Sprite::Load(boardSprite));
    bar.render = object.AddComponent<engine::SpriteRenderer>(bar.layerSprites.back());
    bar.render->shadow = kBarShadow;
    bar.render->maskRoot = object;

    GameObject& hole = engine::World::Instance().Instantiate({"Hole", BuildHole}, &object);
    bar.holeRenders = {hole.GetComponent<HoleMask>()};
    return bar;
}

// Sets no outline on the hit box, since the shape table leaves the rectangle out.
void BuildRectangle(GameObject& object) {
    AddBar<RectangleBar>(object, "rectangle", "pieces/board");
}

// A fixed shape has no board picture, so layer 0 repeats that of layer 1.
void BuildCustomBar(GameObject& object, const BarShape& shape) {
    auto& bar = AddBar<CustomBar>(object, shape.name, fmt::format("bars/{}_1", shape.name));
    bar.type = shape.type;
    bar.hasMultipleSprites = true;
    bar.hitBox->SetPath(shape.outline);
}

} // namespace

std::vector<PoolObject> BarTemplates() {
    std::vector<PoolObject> templates{{PoolInstanceType::RectangleBar, {"RectangleBar", BuildRectangle}}};
    for (const BarShape& shape : LoadBarShapes()) {
        // The cast needs BarType and PoolInstanceType to give each shape the same number, so
        // change the two enums together. The lambda copies the shape because the loop's table is
        // gone when the function returns.
        templates.push_back(
            {static_cast<PoolInstanceType>(shape.type),
             {engine::EnumName(shape.type), [shape](GameObject& object) { BuildCustomBar(object, shape); }}});
    }
    return templates;
}

} // namespace app
