#pragma once

#include <optional>

#include "gameplay/level_data.h"
#include "gameplay/pieces/play_bar.h"

/// A bar with a fixed outline: the one that its collider has when holes are first set.
class CustomBar : public PlayBar {
public:
    BarType type{};
    engine::Ref<engine::SpriteRenderer> render;
    /// Whether the picture follows the layer.
    bool hasMultipleSprites = false;
    /// Indexed by drawing layer.
    std::vector<engine::SharedSprite> layerSprites;

    BarType Type() const { return type; }

    /// Cuts these holes, and no earlier ones, into the outline.
    void SetHoles(std::span<const glm::vec2> holes) override;

    /// Cuts a circle into the outline, through a level slit from an edge nearby. Where no edge is at its
    /// height, that is logged and nothing is cut.
    void AddHole(glm::vec2 centre, float radius) const;

    void ResetCollider() const { hitBox->SetPath({}); }

    void ChangeRenderLayer(int layer) override;
    void SetRenderOrder(int order) override { render->SetSortingOrder(order); }

private:
    std::optional<engine::Polygon> _basePoints;
};
