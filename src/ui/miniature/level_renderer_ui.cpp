#include "ui/miniature/level_renderer_ui.h"

#include <algorithm>
#include <numeric>

#include "core/visibility.h"
#include "engine/scene/world.h"

namespace {

/// Adds a copy of the list's first entry under `parent`.
template <class T>
T& AppendClone(std::vector<engine::Ref<T>>& list, engine::GameObject* parent) {
    engine::GameObject& clone = engine::World::Instance().Clone(list.at(0)->Owner(), parent);
    return *list.emplace_back(clone.GetComponent<T>());
}

/// Shows the first `count` entries, growing the list if need be, and hides the rest.
template <class T>
void ShowFirst(std::vector<engine::Ref<T>>& list, std::size_t count) {
    while (list.size() < count) {
        AppendClone(list, list.at(0)->Owner().Parent());
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->Owner().SetActive(i < count);
    }
}

void ShowAt(LevelRendererUI::Images& images, const std::vector<glm::vec2>& worldPoints) {
    ShowFirst(images, worldPoints.size());
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        images[i]->Owner().SetPosition(worldPoints[i]);
    }
}

/// The element at an index of the level file, which may be the z of a point; null when there is none.
template <class List>
auto* ElementAt(List& list, double index) {
    return index > -1 && index < static_cast<double>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

} // namespace

void LevelRendererUI::Init() {
    for (const auto& [type, image] : bars) {
        _barsPool[type] = {image};
    }
}

void LevelRendererUI::RenderLevel(const LevelData& data) {
    ShowFirst(holes, 0);
    const Points boardHoles = DrawBoard(data.board);
    DrawBombs(data.bombBars, DrawBars(data.bars));

    Points screwPoints;
    for (const int index : data.screwPosIndex) {
        if (const glm::vec2* hole = ElementAt(boardHoles, index)) {
            screwPoints.push_back(*hole);
        }
    }
    ShowAt(screws, screwPoints);
    DrawLocks(data.lockedHoles, boardHoles);
}

engine::Image& LevelRendererUI::GetAHole(engine::GameObject& parent) {
    const auto isSpare = [](const auto& hole) { return !hole->Owner().Active(); };
    auto spare = std::ranges::find_if(
        holes, [&](const auto& hole) { return isSpare(hole) && hole->Owner().Parent() == &parent; });
    if (spare == holes.end()) {
        spare = std::ranges::find_if(holes, isSpare);
    }
    if (spare == holes.end()) {
        return AppendClone(holes, &parent);
    }
    (*spare)->Owner().SetParent(&parent);
    Extension::Show(**spare);
    return **spare;
}

LevelRendererUI::Points LevelRendererUI::DrawBoard(const BarData& board) {
    engine::Affine placement =
        barLayer1->LocalToWorld() * engine::Affine{.origin = board.position * screenScale};
    for (const auto& [type, picture] : boards) {
        picture->Owner().SetActive(type == board.type);
        if (type == board.type) {
            placement = picture->Owner().LocalToWorld();
        }
    }
    Points points;
    for (const glm::vec2 hole : board.holes) {
        points.push_back(placement.Point(hole * screenScale));
        GetAHole(*holeLayer0).Owner().SetPosition(points.back());
    }
    return points;
}

std::vector<const UIPlayBar*> LevelRendererUI::DrawBars(const std::vector<BarData>& records) {
    std::vector<const UIPlayBar*> drawn(records.size());
    for (auto& [type, images] : _barsPool) {
        ShowFirst(images, std::ranges::count(records, type, &BarData::type));
        auto image = images.begin();
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].type == type) {
                drawn[i] = (image++)->Get();
            }
        }
    }

    // Each bar is put in front of those before it, so that the layers lie as they do on the board.
    std::vector<std::size_t> backToFront(records.size());
    std::iota(backToFront.begin(), backToFront.end(), 0);
    std::ranges::stable_sort(backToFront, {}, [&](std::size_t i) { return records[i].layer; });
    for (const std::size_t i : backToFront) {
        if (drawn[i] != nullptr) {
            DrawBar(*drawn[i], records[i]);
        }
    }
    return drawn;
}

void LevelRendererUI::DrawBar(const UIPlayBar& image, const BarData& record) {
    const bool isLowest = record.layer == 1;
    const bool isRectangle = record.type == BarType::RectangleBar;
    image.SetParent(&Owner());
    image.SetParent(isLowest ? barLayer1.Get() : barLayer2.Get());
    image.SetAnchoredPosition(record.position * screenScale);
    image.SetLocalRotation(record.zRotation);
    image.SetLocalScale({record.flip && !isRectangle ? -1 : 1, 1});
    if (isRectangle) {
        image.SetSizeDelta(record.size * screenScale);
    }

    const auto set = std::ranges::find(spritesForLayer, record.type, &CustomSpritesForLayer::type);
    if (set != spritesForLayer.end() && !set->layerSprites.empty()) {
        const auto count = static_cast<int>(set->layerSprites.size());
        image.SetSprite(set->layerSprites[std::clamp(record.layer, 1, count) - 1]);
    }

    for (const glm::vec2 hole : record.holes) {
        GetAHole(isLowest ? *holeLayer1 : *holeLayer2)
            .Owner()
            .SetPosition(image.TransformPoint(hole * screenScale));
    }
}

void LevelRendererUI::DrawLocks(const std::vector<glm::vec3>& lockedHoles, const Points& boardHoles) {
    Points lockPoints;
    ShowFirst(unLockers, lockedHoles.size());
    for (std::size_t i = 0; i < lockedHoles.size(); ++i) {
        unLockers[i]->Rect().SetAnchoredPosition(glm::vec2(lockedHoles[i]) * screenScale);
        if (const glm::vec2* hole = ElementAt(boardHoles, lockedHoles[i].z)) {
            lockPoints.push_back(*hole);
        }
    }
    ShowAt(lockers, lockPoints);
}

void LevelRendererUI::DrawBombs(const std::vector<glm::vec3>& bombBars,
                                std::vector<const UIPlayBar*> barImages) {
    Points points;
    for (const glm::vec3 entry : bombBars) {
        if (const UIPlayBar** bar = ElementAt(barImages, entry.z); bar != nullptr && *bar != nullptr) {
            points.push_back(std::exchange(*bar, nullptr)->TransformPoint(glm::vec2(entry) * screenScale));
        }
    }
    ShowAt(bombs, points);
}
