/*
 * Turns experience into level steps and reports them through events. A change of experience is
 * stored, announced as a gain, and then worked off by `InternalCheckCurrentExp`, which steps up or
 * down until the remainder fits the level. The internal steps raise their own events and refresh
 * `_expRequired`, while their callers compare the level before and after to announce the whole
 * move.
 */
#include "legacy/levels/base_level.h"

#include "engine/base/saturate.h"

namespace legacy {

void BaseLevel::Awake() {
    _expRequired = GetExpRequiredForLevel(_level);
}

void BaseLevel::ModifyExp(int amount) {
    ChangeExp(engine::SaturatedSum(_expCurrent, amount), amount);
}

void BaseLevel::SetCurrentExp(int value) {
    ChangeExp(value, engine::SaturatedDifference(value, _expCurrent));
}

void BaseLevel::CheckCurrentExp() {
    const int oldLevel = _level;
    InternalCheckCurrentExp();
    AnnounceChangeFrom(oldLevel);
}

void BaseLevel::IncreaseCurrentLevel() {
    const int oldLevel = _level;
    InternalIncreaseCurrentLevel();
    AnnounceChangeFrom(oldLevel);
}

void BaseLevel::DecreaseCurrentLevel() {
    const int oldLevel = _level;
    InternalDecreaseCurrentLevel();
    AnnounceChangeFrom(oldLevel);
}

void BaseLevel::SetLevel(int targetLevel, bool clearExp) {
    const int oldLevel = _level;
    _level = targetLevel;
    _expRequired = GetExpRequiredForLevel(_level);
    if (clearExp) {
        SetCurrentExp(0);
    } else {
        InternalCheckCurrentExp();
    }
    AnnounceChangeFrom(oldLevel);
}

void BaseLevel::ChangeExp(int value, int gained) {
    _expCurrent = value;
    // Listeners see the new total here before any level step has been taken from it.
    OnEntityExpGain.Raise(*this, {gained});
    CheckCurrentExp();
}

// At level 3 with 250, if levels 3 and 4 need 100 and 120, the remainder goes to 150 and then 30,
// at level 5. With -30 at level 3 and 80 needed for level 2, it becomes 50 at level 2.
void BaseLevel::InternalCheckCurrentExp() {
    bool heldAtTop = false;
    while (!heldAtTop && (_expCurrent >= _expRequired || _expCurrent < 0)) {
        if (_expCurrent >= _expRequired) {
            // A step held at the top refills the bar to `_expRequired`, which would meet the
            // loop's condition again, so this flag ends it.
            heldAtTop = _level >= _levelMax;
            _expCurrent = engine::SaturatedDifference(_expCurrent, _expRequired);
            InternalIncreaseCurrentLevel();
        } else {
            const int levelBelow = engine::SaturatedDifference(_level, 1);
            _expCurrent = engine::SaturatedSum(_expCurrent, GetExpRequiredForLevel(levelBelow));
            InternalDecreaseCurrentLevel();
        }
    }
}

void BaseLevel::InternalIncreaseCurrentLevel() {
    const int oldLevel = _level;
    const bool held = oldLevel >= _levelMax;
    // A level already beyond the bound is brought back to it: with a maximum of 100, a step up
    // from 150 ends at 100.
    _level = held ? _levelMax : oldLevel + 1;
    _expRequired = GetExpRequiredForLevel(_level);
    if (held) {
        _expCurrent = _expRequired;
    }
    OnEntityLevelUp.Raise(*this, {_level, oldLevel});
}

void BaseLevel::InternalDecreaseCurrentLevel() {
    const int oldLevel = _level;
    const bool held = oldLevel <= _levelMin;
    _level = held ? _levelMin : oldLevel - 1;
    _expRequired = GetExpRequiredForLevel(_level);
    if (held) {
        _expCurrent = 0;
    }
    OnEntityLevelDown.Raise(*this, {_level, oldLevel});
}

void BaseLevel::AnnounceChangeFrom(int oldLevel) {
    if (_level != oldLevel) {
        OnEntityLevelChange.Raise(*this, {_level, oldLevel});
    }
}

} // namespace legacy
