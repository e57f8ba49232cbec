/*
 * Decides what a press does while the level is in play. Finger 0 is tried on the rewarded-hole
 * markers first, then goes to the active booster, to the held screw, or to the screw under it, in
 * that order. A screw is moved by two taps: Lift marks it as held, and a later PlaceScrew seats
 * it, puts it back or changes over to another screw.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "ads/ads_manager.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/input_manager.h"
#include "gameplay/pieces/rewarded_hole.h"
#include "gameplay/pieces/screw.h"
#include "ui/sound/service_controller.h"

namespace {

/// How far from a board hole a tap may land and still put the held screw there.
constexpr float kHoleTouchRadius = 0.66F;

} // namespace

void GameController::OnTouchDown(std::span<const WorldTouch> touches) {
    const auto touch = std::ranges::find(touches, 0, &WorldTouch::fingerId);
    if (!IsInPlay() || touch == touches.end()) {
        return;
    }
    const glm::vec2 tap = touch->position;

    const auto marker = std::ranges::find_if(
        _rewardedHoles, [tap](const auto& candidate) { return candidate->IsTouched(tap); });
    if (marker != _rewardedHoles.end()) {
        UnlockHole(static_cast<int>(marker - _rewardedHoles.begin()));
    }

    if (boosterController->IsActivating()) {
        const bool isBomb = boosterController->CurrentBooster() == BoosterType::Bomb;
        boosterController->FinishBooster(isBomb ? UseBomb(tap) : UseScrewDriver(tap));
    } else if (_pickingScrewUp) {
        PlaceScrew(tap);
    } else if (Screw* screw = MovableScrewAt(tap)) {
        Lift(*screw);
    }
}

void GameController::OnBoosterActivated(const std::any& /*payload*/) {
    // The screwdriver needs this: while a screw is held, IsHoleIndexAvailable wants empty holes,
    // and MovableScrewAt would find nothing to remove.
    if (_pickingScrewUp) {
        PutDown();
    }
}

void GameController::UnlockHole(int holeId) {
    if (holeId >= std::ssize(_rewardedHoles)) {
        return;
    }
    // Keeps the marker, not holeId, which may point at another one by the time the ad is over. A
    // second reward erases nothing and so does nothing.
    const auto removeMarker = [this, marker = _rewardedHoles[holeId]] {
        if (std::erase(_rewardedHoles, marker) > 0) {
            marker->UnPool();
        }
    };
    AdsManager::Instance()->ShowRewardVideo("gameplay", "reward_hole", ForThisLoad(removeMarker));
}

bool GameController::UseBomb(glm::vec2 tap) {
    const engine::GameObject* topmost = nullptr;
    for (const auto& bar : _barList) {
        // On equal layers the earlier bar in the list stays chosen.
        if (bar->IsPointInsideCollider(tap) &&
            (topmost == nullptr || bar->Owner().Layer() > topmost->Layer())) {
            topmost = &bar->Owner();
        }
    }
    if (topmost != nullptr) {
        RemoveScrewsOfBar(*topmost);
    }
    return topmost != nullptr;
}

bool GameController::UseScrewDriver(glm::vec2 tap) {
    Screw* screw = MovableScrewAt(tap);
    if (screw != nullptr) {
        RemoveScrew(*screw);
        ServiceController::Instance()->PlaySound(SoundName::ScrewDrive);
    }
    return screw != nullptr;
}

void GameController::PlaceScrew(glm::vec2 tap) {
    const std::optional<int> hole = HoleNear(tap);
    if (!hole) {
        return;
    }
    // The held screw is in the list, since RemoveScrew ends the hold when it takes that screw
    // away.
    SeatedScrew& held = *std::ranges::find(_currentScrews, _pickedUpScrew, &SeatedScrew::screw);
    // Tested before cover and lock, so that a screw can go back to its own hole whatever has moved
    // over it.
    if (*hole == held.hole) {
        PutDown();
        return;
    }
    if (IsHoleCovered(*hole) || IsHoleLocked(*hole)) {
        return;
    }
    if (IsHoleIndexAvailable(*hole)) {
        // Position and hole are both set before the event, so listeners find the screw in its new
        // hole.
        held.screw->SetPosition(HolePoint(*hole));
        held.hole = *hole;
        PutDown();
        screwChanged.Raise();
    } else {
        // Another screw fills the hole: the held one is put down where it came from, and the other
        // is lifted in its place.
        PutDown();
        Lift(*ScrewInHole(*hole));
    }
}

/// The first in the level file, not the nearest.
std::optional<int> GameController::HoleNear(glm::vec2 tap) const {
    for (int hole = 0; hole < std::ssize(levelData.board.holes); ++hole) {
        if (glm::distance(HolePoint(hole), tap) <= kHoleTouchRadius) {
            return hole;
        }
    }
    return std::nullopt;
}

/// Only the first screw under the tap counts, even when it is locked and another is not.
Screw* GameController::MovableScrewAt(glm::vec2 tap) const {
    const auto touched = std::ranges::find_if(
        _currentScrews, [tap](const SeatedScrew& seated) { return seated.screw->IsBeingTouch(tap); });
    return touched != _currentScrews.end() && IsHoleIndexAvailable(touched->hole) ? touched->screw.Get()
                                                                                  : nullptr;
}

void GameController::Lift(Screw& screw) {
    _pickedUpScrew = screw;
    _pickingScrewUp = true;
    screw.SetPickUp(true);
}

void GameController::PutDown() {
    _pickingScrewUp = false;
    _pickedUpScrew->SetPickUp(false);
}
