#pragma once

#include "gameplay/pieces/play_bar.h"

/// Sorts holes from the top down, and from left to right at one height.
struct Float2Comparer {
    /// Negative when `first` comes first, positive when `second` does, 0 for equal points.
    static int Compare(glm::vec2 first, glm::vec2 second);

    bool operator()(glm::vec2 first, glm::vec2 second) const { return Compare(first, second) < 0; }
};

/// A bar of any width and height.
class RectangleBar : public PlayBar {
public:
    /// The corners of a hole.
    static constexpr int NumberOfPoints = 12;

    /// By how much the picture is larger than the collider.
    glm::vec2 extraSize{0, 0};
    engine::Ref<engine::SpriteRenderer> render;
    /// Indexed by drawing layer.
    std::vector<engine::SharedSprite> layerSprites;

    /// Sizes the picture and builds the outline. It runs down the left edge, and from there enters each row
    /// of holes through a slit.
    void SetShape(float width, float height, std::span<const glm::vec2> holes) const;

    void ChangeRenderLayer(int layer) override { render->sprite = SpriteOfLayer(layerSprites, layer); }
    void SetRenderOrder(int order) override { render->SetSortingOrder(order); }
};
