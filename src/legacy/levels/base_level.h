#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace legacy {

struct ExpGainEventArgs {
    int ExpGained = 0; ///< Negative for a loss.
};

struct LevelChangeEventArgs {
    int NewLevel = 0;
    int OldLevel = 0;
};

/// A character's level and the experience gathered within it. Experience carries the character up or down
/// through as many levels as it covers; at the highest level the bar stays full, at the lowest a deficit is
/// forgiven. A subclass that overrides `Awake` calls this version first.
class BaseLevel : public engine::Component {
public:
    engine::Event<BaseLevel&, ExpGainEventArgs> OnEntityExpGain;

    /// Once for an operation that moved the level, however far.
    engine::Event<BaseLevel&, LevelChangeEventArgs> OnEntityLevelChange;

    /// For each single step, also for one that a bound held back.
    engine::Event<BaseLevel&, LevelChangeEventArgs> OnEntityLevelUp;
    engine::Event<BaseLevel&, LevelChangeEventArgs> OnEntityLevelDown;

    /// The experience that completes `level`.
    virtual int GetExpRequiredForLevel(int level) const = 0;

    int Level() const { return _level; }

    /// Stores the number and nothing else, as a builder does; `SetLevel` is the jump in play.
    void AssignLevel(int level) { _level = level; }

    /// A new bound takes effect at the next step.
    int LevelMin() const { return _levelMin; }
    void SetLevelMin(int level) { _levelMin = level; }
    int LevelMax() const { return _levelMax; }
    void SetLevelMax(int level) { _levelMax = level; }

    int ExpCurrent() const { return _expCurrent; }
    int ExpRequired() const { return _expRequired; }

    void ModifyExp(int amount);
    void SetCurrentExp(int value);

    /// Takes the steps that the experience calls for.
    void CheckCurrentExp();

    /// One step, which leaves the experience alone unless a bound holds it back.
    void IncreaseCurrentLevel();
    void DecreaseCurrentLevel();

    /// Jumps to any level, bounds or not. Experience that is kept may carry the level further.
    void SetLevel(int targetLevel, bool clearExp = true);

protected:
    void Awake() override;

private:
    static constexpr int kDefaultLevelMax = 100;

    void ChangeExp(int value, int gained);
    void InternalCheckCurrentExp();
    void InternalIncreaseCurrentLevel();
    void InternalDecreaseCurrentLevel();
    void AnnounceChangeFrom(int oldLevel);

    int _level = 0;
    int _levelMin = 0;
    int _levelMax = kDefaultLevelMax;
    int _expCurrent = 0;
    int _expRequired = 0;
};

} // namespace legacy
