#pragma once

#include "core/singleton.h"

enum class GamePhase { Playing, Thief, Win, Lose };

/// Holds a coarse phase of play across scenes. It has nothing to do with a level's `GameState`.
class GameStates : public Singleton<GameStates> {
public:
    GamePhase GameState() const { return _gameState; }
    void SetGameState(GamePhase phase) { _gameState = phase; }

private:
    GamePhase _gameState = GamePhase::Playing;
};
