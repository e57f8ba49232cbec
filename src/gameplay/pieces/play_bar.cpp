/*
 * Holds what bars and the board share: body type, placement, layers, hole pictures and the
 * geometry with which subclasses cut their outlines. SetHoles here stores the holes and shows a
 * picture for each, but leaves the collider alone. Contacts pass from OnCollisionEnter and
 * OnCollisionExit to GameController, screws excepted.
 */
#include "gameplay/pieces/play_bar.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/vector_helpers.h"
#include "core/visibility.h"
#include "engine/scene/world.h"
#include "gameplay/game_controller.h"
#include "gameplay/physics_layers.h"

namespace {

/// A bar that comes this near to a hole's centre covers it. The rim of its own hole is about twice as far.
constexpr float kCoveringDistance = 0.2F;

constexpr glm::vec2 kCircleStartShift{0.001F, 0.001F};

} // namespace

void PlayBar::SetStatic(bool isStatic) const {
    hitBox->SetTrigger(isStatic);
    rb->SetType(isStatic ? engine::BodyType::Static : engine::BodyType::Dynamic);
}

void PlayBar::SetHoles(std::span<const glm::vec2> holes) {
    _holes.assign(holes.begin(), holes.end());
    // Hiding all the pictures first frees them for PlaceHoleRender, which clones a new one only
    // when it finds none inactive.
    for (const auto& hole : holeRenders) {
        Extension::Hide(*hole);
    }
    for (const glm::vec2 centre : _holes) {
        PlaceHoleRender(centre);
    }
}

void PlayBar::SetTransform(glm::vec2 position, float zRotation) const {
    Owner().SetPosition(position);
    Owner().SetRotation(zRotation);
    StandStill();
}

// Has to follow SetHoles, since pictures cloned after this call would miss the order. Layer 3
// draws at order 3 and collides on physics layer 9.
void PlayBar::SetLayer(int layerId) {
    Owner().SetLayer(PhysicsLayers::OfBar(layerId));
    for (const auto& hole : holeRenders) {
        hole->SetSortingOrder(layerId);
    }
    SetRenderOrder(layerId);
    ChangeRenderLayer(layerId);
}

void PlayBar::SetFlip(bool flip) const {
    Owner().SetLocalScale({flip ? -1 : 1, Owner().LocalScale().y});
}

void PlayBar::FallClear() const {
    Owner().SetLayer(PhysicsLayers::kFalling);
}

// The physics layer itself serves as the flag, so there is no second state to keep in step.
bool PlayBar::IsFallingClear() const {
    return Owner().Layer() == PhysicsLayers::kFalling;
}

void PlayBar::ResetToOriginal() {
    StandStill();
    // Listeners from the last use, such as a bomb, must not hear the contacts of the reused bar.
    OnCollision.Clear();
    for (const auto& hole : holeRenders) {
        Extension::Hide(*hole);
    }
}

bool PlayBar::IsHoleCovered(glm::vec2 holePos) const {
    // With a hole radius of 0.45, a bar's own hole may sit about 0.25 off the point before its rim
    // comes within 0.2 and counts as covering.
    return glm::distance(hitBox->ClosestPoint(holePos), holePos) <= kCoveringDistance;
}

engine::Polygon PlayBar::GetHolePoints(glm::vec2 center, int pointCount, float holeRadius, bool startLeft) {
    // Integer division: `pointCount` has to divide 360 or the circle does not close. 12 gives 30
    // degrees, but 7 gives 51 and ends at 357.
    const int wholeDegrees = 360 / pointCount;
    glm::vec2 spoke(startLeft ? -holeRadius : holeRadius, 0);
    engine::Polygon points{center + spoke - kCircleStartShift};
    for (int i = 0; i < pointCount; ++i) {
        spoke = GameHelper::RotateVector(spoke, static_cast<float>(wholeDegrees));
        points.push_back(center + spoke);
    }
    return points;
}

float PlayBar::GetMiddlePointX(glm::vec2 end1, glm::vec2 end2, float y) {
    // The ends must differ in height, or this divides by zero. From (0, 0) to (2, 4), height 1
    // gives x = 0.5.
    return end1.x + (y - end1.y) * (end2.x - end1.x) / (end2.y - end1.y);
}

const engine::SharedSprite& PlayBar::SpriteOfLayer(const std::vector<engine::SharedSprite>& sprites,
                                                   int layer) {
    // Of five sprites, layer 7 gets index 4 and layer -1 gets index 0. For an empty list `size() -
    // 1` wraps round and `at` throws.
    return sprites.at(std::min<std::size_t>(std::max(layer, 0), sprites.size() - 1));
}

void PlayBar::OnCollisionEnter(engine::GameObject& other) {
    // Listeners react before GameController learns of the contact.
    OnCollision.Raise(other);
    if (other.Tag() != kScrewTag) {
        GameController::Instance()->BarCollide(*this, other);
    }
}

void PlayBar::OnCollisionExit(engine::GameObject& other) {
    if (other.Tag() != kScrewTag) {
        GameController::Instance()->BarUnCollide(*this, other);
    }
}

void PlayBar::PlaceHoleRender(glm::vec2 pos) {
    auto spare = std::ranges::find_if(holeRenders, [](const auto& hole) { return !hole->Owner().Active(); });
    if (spare == holeRenders.end()) {
        const engine::GameObject& first = holeRenders.at(0)->Owner();
        engine::GameObject& clone = engine::World::Instance().Clone(first, first.Parent());
        // The iterator is taken anew from `emplace`, because growing the vector can invalidate the
        // old one.
        spare = holeRenders.emplace(holeRenders.end(), clone.GetComponent<HoleMask>());
    }
    (*spare)->Owner().SetLocalPosition(pos);
    Extension::Show(**spare);
}

void PlayBar::StandStill() const {
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
}
