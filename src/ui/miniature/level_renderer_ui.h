#pragma once

#include <map>
#include <vector>

#include "engine/ui/image.h"
#include "gameplay/level_data.h"
#include "ui/miniature/ui_play_bar.h"

template <class T>
struct BarReferer {
    BarType type{};
    engine::Ref<T> obj;
};

struct CustomSpritesForLayer {
    BarType type{};
    /// From layer 1 up.
    std::vector<engine::SharedSprite> layerSprites;
};

/// The miniature: a flat picture of the level as it starts. It does not follow the physics.
///
/// Each list of images starts with one that came from a template. The lists grow by cloning it and are reused
/// from level to level.
class LevelRendererUI : public engine::Component {
public:
    using Images = std::vector<engine::Ref<engine::Image>>;

    /// Canvas units to a level unit.
    float screenScale = 1;

    std::vector<BarReferer<engine::RectTransform>> boards;
    Images holes;
    std::vector<BarReferer<UIPlayBar>> bars;

    /// The parents of the bars of layer 1 and of all higher layers, which share one placement.
    engine::Ref<engine::GameObject> barLayer1;
    engine::Ref<engine::GameObject> barLayer2;

    /// The parents of the holes of the board, of the bars of layer 1 and of all higher bars.
    engine::Ref<engine::GameObject> holeLayer0;
    engine::Ref<engine::GameObject> holeLayer1;
    engine::Ref<engine::GameObject> holeLayer2;

    Images screws;
    Images lockers;
    Images unLockers;
    Images bombs;
    std::vector<CustomSpritesForLayer> spritesForLayer;

    /// Once, before the first level.
    void Init();

    /// Draws what it can: a piece without a picture, or with an index that names nothing, is left out. A
    /// layer beyond a shape's sprites takes the last one. A bar shows its first bomb only.
    void RenderLevel(const LevelData& data);

    /// An active hole image under `parent`: a spare one if there is any.
    engine::Image& GetAHole(engine::GameObject& parent);

private:
    /// World points.
    using Points = std::vector<glm::vec2>;

    Points DrawBoard(const BarData& board);

    /// Answers each bar's image, in the order of the records; null for a type that has none.
    std::vector<const UIPlayBar*> DrawBars(const std::vector<BarData>& records);
    void DrawBar(const UIPlayBar& image, const BarData& record);
    void DrawLocks(const std::vector<glm::vec3>& lockedHoles, const Points& boardHoles);
    void DrawBombs(const std::vector<glm::vec3>& bombBars, std::vector<const UIPlayBar*> barImages);

    std::map<BarType, std::vector<engine::Ref<UIPlayBar>>> _barsPool;
};
