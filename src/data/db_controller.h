#pragma once

#include "core/scene_singleton.h"
#include "engine/base/event.h"

/// The player's settings and progress. Every setter writes through to the obscured store; none checks its
/// value.
class DBController : public Tornivo::Utilities::Singleton<DBController> {
public:
    /// Raised with the new count each time the coins are set, changed or not.
    engine::Event<int> OnCoinUpdated;

    bool Music() const { return music; }
    void SetMusic(bool value);

    bool Sound() const { return sound; }
    void SetSound(bool value);

    bool Vibrate() const { return vibrate; }
    void SetVibrate(bool value);

    bool HasRated() const { return hasRated; }
    void SetHasRated(bool value);

    int ScrewDriverBoostCount() const { return screwDriverBoostCount; }
    void SetScrewDriverBoostCount(int value);

    int BombBoostCount() const { return bombBoostCount; }
    void SetBombBoostCount(int value);

    /// Setting it beyond `HighestLevel` raises that too.
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value);

    int Coin() const { return coin; }
    void SetCoin(int value);

    /// The furthest level that the player has reached.
    int HighestLevel() const { return highestLevel; }

private:
    void CustomAwake() override;

    /// Gives each key that the store lacks its first-run value.
    void CheckDependencies();
    void LoadData();
    void SetHighestLevel(int value);

    bool music = false;
    bool sound = false;
    bool vibrate = false;
    bool hasRated = false;
    int screwDriverBoostCount = 0;
    int bombBoostCount = 0;
    int currentLevel = 0;
    int coin = 0;
    int highestLevel = 0;
};
