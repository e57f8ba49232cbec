/*
 * Builds a level's pieces from the pool and answers questions about them. BuildPieces places the
 * board first, because HolePoint turns hole indices into world points through it, and screws,
 * locks and rewarded holes are set there. The lists it fills are the controller's view of what is
 * in play: a screw's hole is a field that changes as the screw moves, and a bar or screw that
 * leaves play is erased from its list. ClearPieces must run before the next build, since the build
 * adds to the lists.
 */
#include <algorithm>
#include <functional>

#include <glm/geometric.hpp>

#include "core/pool_manager.h"
#include "core/vector_helpers.h"
#include "engine/base/enum_name.h"
#include "gameplay/game_controller.h"
#include "gameplay/pieces/bomb_on_bar.h"
#include "gameplay/pieces/custom_bar.h"
#include "gameplay/pieces/rectangle_bar.h"
#include "gameplay/pieces/rewarded_hole.h"
#include "gameplay/pieces/screw.h"
#include "gameplay/pieces/screw_unlocker.h"
#include "ui/sound/service_controller.h"

namespace {

/// How far a hanging bar's hole may lie from the screw in it.
constexpr float kScrewMatchDistance = 0.07F;

template <class T = Poolable>
T* Take(PoolInstanceType key) {
    return PoolManager::Instance()->GetInstanceOf<T>(key);
}

/// The level file keeps an index in the z of a point.
int IndexOf(glm::vec3 entry) {
    // Cuts towards zero, so 2.9 is index 2, in step with CheckIndex in level_data.cpp.
    return static_cast<int>(entry.z);
}

} // namespace

// _board is left as it is until the next build sets it. With _pickingScrewUp false, the old
// _pickedUpScrew no longer counts.
void GameController::ClearPieces() {
    _currentScrews.clear();
    _barList.clear();
    _lockedHoles.clear();
    _rewardedHoles.clear();
    _collidePair.clear();
    _pickingScrewUp = false;
    PoolManager::Instance()->ClearAll();
}

void GameController::BuildPieces() {
    _board = InitiateBar(levelData.board);
    for (const BarData& bar : levelData.bars) {
        _barList.emplace_back(InitiateBar(bar));
    }
    PlaceScrews();
    PlaceLocks();
    PlaceBombs();
    // Bombs name their bar by its place in the file, so a missing bar has kept its place until now.
    std::erase_if(_barList, std::logical_not());
    PlaceRewardedHoles();
}

PlayBar* GameController::InitiateBar(const BarData& data) {
    // The cast needs each BarType to have the same number as its template in PoolInstanceType.
    auto* bar = Take<PlayBar>(static_cast<PoolInstanceType>(data.type));
    if (bar == nullptr) {
        engine::LogError("There is no template for the bar type {}", engine::EnumName(data.type));
        return nullptr;
    }
    const auto* rectangle = dynamic_cast<RectangleBar*>(bar);
    bar->SetStatic(data.isStatic);
    if (rectangle != nullptr) {
        rectangle->SetShape(data.size.x, data.size.y, data.holes);
    }
    bar->SetHoles(data.holes);
    bar->SetTransform(data.position, data.zRotation);
    bar->SetLayer(data.layer);
    if (rectangle == nullptr) {
        bar->SetFlip(data.flip);
    }
    return bar;
}

void GameController::PlaceScrews() {
    for (const int hole : levelData.screwPosIndex) {
        if (auto* screw = Take<Screw>(PoolInstanceType::Screw)) {
            screw->Init();
            screw->SetPosition(HolePoint(hole));
            _currentScrews.push_back({screw, hole});
        }
    }
}

// An entry's x and y go to the key, and its z names the board hole. The key is taken first:
// without one the hole stays unlocked, so that no lock is placed that has no key.
void GameController::PlaceLocks() {
    for (const glm::vec3 entry : levelData.lockedHoles) {
        auto* key = Take<ScrewUnlocker>(PoolInstanceType::HoleKey);
        if (key == nullptr) {
            continue;
        }
        const int hole = IndexOf(entry);
        key->SetUp(GameHelper::ToFloat2(entry), hole, HolePoint(hole));
        if (Poolable* lock = Take(PoolInstanceType::HoleLock)) {
            lock->Owner().SetPosition(HolePoint(hole));
            _lockedHoles.push_back({hole, lock});
        }
    }
}

void GameController::PlaceBombs() const {
    for (const glm::vec3 entry : levelData.bombBars) {
        // The at call throws on a bad index, but CheckLevel has already held the index against the
        // number of bars, and the list still has one entry for each.
        const engine::Ref<PlayBar>& bar = _barList.at(IndexOf(entry));
        if (auto* bomb = bar ? Take<BombOnBar>(PoolInstanceType::BombComponent) : nullptr) {
            bomb->SetUp(*bar, GameHelper::ToFloat2(entry));
        }
    }
}

void GameController::PlaceRewardedHoles() {
    for (const int hole : levelData.rewardHoleIndices) {
        if (auto* marker = Take<RewardedHole>(PoolInstanceType::RewardedHole)) {
            marker->Owner().SetPosition(HolePoint(hole));
            _rewardedHoles.emplace_back(marker);
        }
    }
}

glm::vec2 GameController::HolePoint(int index) const {
    // The file gives hole centres in the board's own space. An index outside the list throws.
    return _board->Owner().TransformPoint(levelData.board.holes.at(index));
}

Screw* GameController::ScrewInHole(int index) const {
    const auto seated = std::ranges::find(_currentScrews, index, &SeatedScrew::hole);
    return seated == _currentScrews.end() ? nullptr : seated->screw.Get();
}

bool GameController::IsHoleLocked(int index) const {
    return std::ranges::find(_lockedHoles, index, &LockedHoleInfo::holeIndex) != _lockedHoles.end();
}

bool GameController::IsHoleCovered(int index) const {
    const glm::vec2 point = HolePoint(index);
    return std::ranges::any_of(_barList, [point](const auto& bar) { return bar->IsHoleCovered(point); });
}

bool GameController::IsHoleIndexAvailable(int index) const {
    const bool isEmpty = ScrewInHole(index) == nullptr;
    // A held screw turns the wanted answer round: empty holes fit while one is held, filled ones
    // otherwise. The hole the held screw came from still counts as filled, so it is not available.
    return isEmpty == _pickingScrewUp && !IsHoleLocked(index);
}

void GameController::UnlockScrew(int screwIndex) {
    const auto lock = std::ranges::find(_lockedHoles, screwIndex, &LockedHoleInfo::holeIndex);
    if (lock != _lockedHoles.end()) {
        lock->refObject->UnPool();
        _lockedHoles.erase(lock);
    }
}

void GameController::RemoveScrewsOfBar(const engine::GameObject& barObject) {
    const PlayBar* bar = FindBar(barObject);
    if (bar == nullptr) {
        return;
    }
    PoolManager::Instance()->SpawnVFX(PoolInstanceType::ExplosionFx, barObject.Position());
    ServiceController::Instance()->PlaySound(SoundName::Boom);

    // Each hole takes one screw at most: the first in the file's order that stands in it.
    std::vector<glm::vec2> freeHoles;
    for (const glm::vec2 hole : bar->Holes()) {
        freeHoles.push_back(barObject.TransformPoint(hole));
    }
    // Collected first and removed afterwards, because RemoveScrew erases from the list this loop
    // walks.
    std::vector<Screw*> blownOut;
    for (const SeatedScrew& seated : _currentScrews) {
        const auto hole = std::ranges::find_if(
            freeHoles, [&seated](glm::vec2 point) { return IsScrewMatchHolePos(*seated.screw, point); });
        if (hole != freeHoles.end()) {
            freeHoles.erase(hole);
            blownOut.push_back(seated.screw.Get());
        }
    }
    for (Screw* screw : blownOut) {
        RemoveScrew(*screw);
    }
    // Blown free, it would often land on another bar's screws and stay.
    bar->FallClear();
}

bool GameController::IsScrewMatchHolePos(const Screw& screw, glm::vec2 holePos) {
    return glm::distance(screw.Owner().Position(), holePos) <= kScrewMatchDistance;
}

void GameController::RemoveScrew(Screw& screw) {
    // HeldScrew must not go on returning a screw that is back in the pool.
    if (HeldScrew() == &screw) {
        _pickingScrewUp = false;
    }
    screw.UnPool();
    std::erase_if(_currentScrews, [&screw](const SeatedScrew& seated) { return seated.screw == &screw; });
}

// Matches by address. The board and bars that have left play give null, which is how callers come
// to ignore them. The list must hold no null entry, which BuildPieces sees to.
PlayBar* GameController::FindBar(const engine::GameObject& object) const {
    const auto bar =
        std::ranges::find_if(_barList, [&object](const auto& entry) { return &entry->Owner() == &object; });
    return bar == _barList.end() ? nullptr : bar->Get();
}

std::optional<GameController::BarPair> GameController::PairInPlay(const PlayBar& playBar,
                                                                  const engine::GameObject& other) const {
    const PlayBar* first = FindBar(playBar.Owner());
    const PlayBar* second = FindBar(other);
    if (first == nullptr || second == nullptr) {
        return std::nullopt;
    }
    // Ordered by address, so that A meeting B and B meeting A give one pair. std::minmax returns
    // references to the two locals; the returned pair copies the pointers out of them.
    return std::minmax(first, second, std::less());
}

void GameController::BarCollide(const PlayBar& playBar, const engine::GameObject& other) {
    const std::optional<BarPair> pair = PairInPlay(playBar, other);
    // Whichever bar reports the contact first rings; the other's report finds the pair already
    // there.
    if (pair && std::ranges::find(_collidePair, *pair) == _collidePair.end()) {
        _collidePair.push_back(*pair);
        ServiceController::Instance()->PlaySound(SoundName::MetalCollide);
    }
}

void GameController::BarUnCollide(const PlayBar& playBar, const engine::GameObject& other) {
    if (const std::optional<BarPair> pair = PairInPlay(playBar, other)) {
        std::erase(_collidePair, *pair);
    }
}
