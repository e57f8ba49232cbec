/*
 * Makes the templates of the small pieces that accompany bars and screws. Each builder calls
 * AddProp for the piece's component and its picture, then adds what is special to it, such as a
 * shadow or a collider.
 */
#include <string>

#include "app/puzzle/piece_templates.h"
#include "app/puzzle/puzzle_physics.h"
#include "app/puzzle/sorting_orders.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/pieces/bomb_on_bar.h"
#include "gameplay/pieces/rewarded_hole.h"
#include "gameplay/pieces/screw_unlocker.h"

namespace app {
namespace {

using engine::GameObject;

constexpr engine::DropShadow kPropShadow{.offset = {0.02F, -0.08F}, .opacity = 0.3F};

// Returns the renderer so that the caller can set the shadow in the same statement. The piece is
// added before its renderer.
template <class Piece>
engine::SpriteRenderer& AddProp(GameObject& object, const std::string& sprite, int sortingOrder) {
    object.AddComponent<Piece>();
    return object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(sprite), sortingOrder);
}

void BuildKey(GameObject& object) {
    AddProp<ScrewUnlocker>(object, "pieces/key", order::kKey).shadow = kPropShadow;
    // A trigger senses overlaps without pushing back, so a key does not block a bar that swings
    // into it.
    object.AddComponent<engine::CircleCollider>(kKeyRadius).SetTrigger(true);
}

void BuildLock(GameObject& object) {
    // A lock has no component class of its own: plain Poolable is enough for the pool to handle
    // it.
    AddProp<Poolable>(object, "pieces/lock", order::kLock).shadow = kPropShadow;
}

void BuildBomb(GameObject& object) {
    AddProp<BombOnBar>(object, "pieces/bomb", order::kBomb).shadow = kPropShadow;
}

// Gets no shadow, since it shares the board's sorting order and should look flat on it.
void BuildMarker(GameObject& object) {
    AddProp<RewardedHole>(object, "pieces/rewarded_hole", order::kMarker);
}

} // namespace

std::vector<PoolObject> PropTemplates() {
    return {
        {PoolInstanceType::HoleKey, {"HoleKey", BuildKey}},
        {PoolInstanceType::HoleLock, {"HoleLock", BuildLock}},
        {PoolInstanceType::BombComponent, {"BombComponent", BuildBomb}},
        {PoolInstanceType::RewardedHole, {"RewardedHole", BuildMarker}},
    };
}

} // namespace app
