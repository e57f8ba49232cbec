/*
 * Builds the small picture of the level on the HUD and fills a `LevelRendererUI` with what it
 * draws from: layers, boards and one hidden object for each kind of piece and bar. The layers must
 * exist before `AddImageList` and `AddBarType` run, since these put their objects into them.
 */
#include "app/screens/miniature.h"

#include "app/puzzle/bar_shapes.h"
#include "app/screens/widgets.h"
#include "engine/scene/world.h"
#include "ui/miniature/level_renderer_ui.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Sprite;

// The miniature is laid out at the level's own size and then scaled down as a whole, so that its bars have
// the proportions of the real ones.
constexpr glm::vec2 kPosition{208, 342};
// A length of 60 at the level's own size takes up 10 canvas units.
constexpr float kScale = 1.0F / 6;

/// Where every level has its board.
constexpr glm::vec2 kBoardCentre{0, -0.2F * engine::kPixelsPerUnit};

/// Keys, locks and bombs would be specks at their true size.
constexpr float kPropZoom = 1.5F;

engine::Image& AttachImage(GameObject& object, const engine::SharedSprite& sprite, float zoom = 1) {
    object.AddComponent<engine::RectTransform>(sprite->PixelSize() * zoom);
    return object.AddComponent<engine::Image>(sprite);
}

GameObject& AddHidden(GameObject& parent, const engine::Template& source) {
    GameObject& object = engine::World::Instance().Instantiate(source, &parent);
    object.SetActive(false);
    return object;
}

// Returns a list with a single, inactive image. The sprite is loaded once, and the builder keeps
// its own handle to it.
LevelRendererUI::Images AddImageList(GameObject& parent, const std::string& spriteName, float zoom = 1) {
    const auto build = [sprite = Sprite::Load(spriteName), zoom](GameObject& object) {
        AttachImage(object, sprite, zoom);
    };
    return {AddHidden(parent, {"Picture", build}).GetComponent<engine::Image>()};
}

// Adds one entry to `spritesForLayer` and one to `bars`, so each type appears in both lists in the
// same order.
void AddBarType(LevelRendererUI& miniature, BarType type, const std::string& shapeName) {
    miniature.spritesForLayer.push_back({type, LoadBarSprites(shapeName)});
    // Reads the entry just pushed, so this must follow the `push_back`, and the shape must have at
    // least one sprite. The sprite is captured by value and stays valid if the list reallocates.
    const auto build = [sprite = miniature.spritesForLayer.back().layerSprites.front()](GameObject& object) {
        auto& bar = object.AddComponent<UIPlayBar>();
        bar.renderImage = AttachImage(object, sprite);
        bar.t = bar.renderImage->Rect();
    };
    miniature.bars.push_back(
        {type, AddHidden(*miniature.barLayer1, {shapeName, build}).GetComponent<UIPlayBar>()});
}

} // namespace

LevelRendererUI& BuildMiniature(GameObject& canvas) {
    GameObject& root = canvas.AddChild("Miniature", kPosition);
    root.SetLocalScale(glm::vec2(kScale));
    auto& miniature = root.AddComponent<LevelRendererUI>();
    miniature.screenScale = engine::kPixelsPerUnit;

    engine::Image& board = AddImage(root, "ui/miniature_board", kBoardCentre);
    board.Owner().SetActive(false);
    miniature.boards = {{BarType::RectangleBar, board.Rect()}};
    // The order in which the children are added is the drawing order, back to front. Each layer's
    // holes therefore lie over its bars, and the screws, locks, keys and bombs added below come in
    // front of them all.
    miniature.holeLayer0 = root.AddChild("BoardHoles");
    miniature.barLayer1 = root.AddChild("LowestBars");
    miniature.holeLayer1 = root.AddChild("LowestHoles");
    miniature.barLayer2 = root.AddChild("HigherBars");
    miniature.holeLayer2 = root.AddChild("HigherHoles");

    miniature.holes = AddImageList(*miniature.holeLayer0, "ui/miniature_hole");
    miniature.screws = AddImageList(root.AddChild("Screws"), "ui/miniature_screw");
    miniature.lockers = AddImageList(root.AddChild("Locks"), "pieces/lock", kPropZoom);
    miniature.unLockers = AddImageList(root.AddChild("Keys"), "pieces/key", kPropZoom);
    miniature.bombs = AddImageList(root.AddChild("Bombs"), "pieces/bomb", kPropZoom);

    AddBarType(miniature, BarType::RectangleBar, "rectangle");
    for (const BarShape& shape : LoadBarShapes()) {
        AddBarType(miniature, shape.type, shape.name);
    }
    return miniature;
}

} // namespace app
