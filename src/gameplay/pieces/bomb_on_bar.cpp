/*
 * Listens to the collisions of the bar it is parented to, and at the first contact with anything
 * but a screw has that object's screws removed and returns to its pool.
 */
#include "gameplay/pieces/bomb_on_bar.h"

#include "gameplay/game_controller.h"
#include "gameplay/physics_layers.h"

void BombOnBar::SetUp(PlayBar& bar, glm::vec2 localPos) {
    _bar = bar;
    Owner().SetParent(&bar.Owner());
    Owner().SetLocalPosition(localPos);
    bar.OnCollision.Add({this, &BombOnBar::OnCollision});
}

void BombOnBar::OnCollision(engine::GameObject& other) {
    if (other.Tag() == kScrewTag) {
        return;
    }
    // Unsubscribing comes first, so that the bomb goes off once and, back in the pool, no longer
    // hears this bar.
    _bar->OnCollision.Remove({this, &BombOnBar::OnCollision});
    GameController::Instance()->RemoveScrewsOfBar(other);
    UnPool();
}
