#pragma once

#include <filesystem>
#include <span>

#include "support/solution.h"

namespace level_tool {

/// Writes a PNG of the levels' boards as the game draws them, ten to a row.
void DrawLevels(std::span<const int> levels, const std::filesystem::path& file);

/// The same for one level, at its start and after each of the moves.
void DrawMoves(int level, std::span<const support::Move> moves, const std::filesystem::path& file);

} // namespace level_tool
