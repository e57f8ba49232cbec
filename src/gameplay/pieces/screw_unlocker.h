#pragma once

#include "core/poolable.h"
#include "engine/animation/tween.h"

/// A key. When the first bar enters its trigger, it flies to its lock and opens that board hole.
class ScrewUnlocker : public Poolable {
public:
    /// Lays the key at `pos`, for the board hole `index` that lies at `holePos`. Both are world points.
    void SetUp(glm::vec2 pos, int index, glm::vec2 holePos);

    /// The board hole that it opens.
    int ScrewIndex() const { return _screwIndex; }

    /// Ends the flight, which must not reach a lock of the next level.
    void ResetToOriginal() override { _flight.Kill(); }

private:
    void OnTriggerEnter(engine::GameObject& other) override;
    void OpenLock();

    int _screwIndex = 0;
    glm::vec2 _targetPos{0, 0};
    bool _activated = false;
    engine::Tween _flight;
};
