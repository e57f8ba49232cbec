#pragma once

#include <chrono>

/// What the two analytics services and the data warehouse are told about a level.
namespace LevelReports {

using Duration = std::chrono::duration<double>;

void Started(int level);
void Won(int level, Duration timePlayed);

/// `failCount` is how often the player has given this level up, this time included.
void Failed(int level, Duration timePlayed, int failCount);

} // namespace LevelReports
