#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "data/item.h"
#include "engine/base/clock.h"

namespace UtilityGame {

/// Follows `PauseGame` and `UnPauseGame`, not the time scale.
inline bool IsGamePause = false;

/// These set the time scale to 0 and to 1.
void PauseGame();
void UnPauseGame();

bool IsNoneConnectInternet();

/// Reads items parted by "~". Throws for a piece that is no `Item`, an empty one included.
std::vector<Item> GetItemsFromString(std::string_view data);

/// `Format` for arguments that are already packed.
std::string FormatPacked(std::string_view format, fmt::format_args args);

/// Fills "{0}", "{1}" and so on; "Error Content!" when that fails.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatPacked(format, fmt::make_format_args(args...));
}

/// Reads "yyyyMMddHHmmss" and ignores what follows. Throws unless that is a real moment.
engine::LocalTime ConvertStringTime(std::string_view time);

int GetEnemyID(int id);

/// Shortens a count from 10000 on to one decimal at most, never rounding up: 12399 is "12.3K".
std::string ConvertKMT(float num);

} // namespace UtilityGame
