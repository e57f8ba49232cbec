/*
 * Draws boards by running the game in child processes, cutting the board's rows out of each screen
 * picture and laying the cuts out on one sheet that is saved as a PNG. DrawLevels starts a child
 * per level, while DrawMoves keeps a single one that sends back a tile after each step.
 */
#include "level_tool/contact_sheet.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/platform/disk_file_system.h"
#include "engine/platform/screen.h"
#include "engine/render/snapshot.h"
#include "level_tool/process.h"
#include "support/level_player.h"

namespace level_tool {
namespace {

constexpr int kColumns = 10;
constexpr glm::ivec2 kScreenSize{216, 384};

/// The rows of the screen that the largest board takes.
constexpr int kFirstRow = 76;
// Rows 76 to 313 of 384 are kept; DrawBoard reads them all, so the two numbers together must stay
// within the screen height.
constexpr int kRowCount = 238;

using Tile = std::array<std::array<engine::Pixel, kScreenSize.x>, kRowCount>;

// Expects the screen to have kScreenSize already, since it copies that width from each row.
Tile DrawBoard() {
    const engine::Bitmap screen = engine::TakeSnapshot();
    Tile tile;
    for (int y = 0; y < kRowCount; ++y) {
        std::copy_n(screen.Row(kFirstRow + y), kScreenSize.x, tile[y].begin());
    }
    return tile;
}

void Save(const std::vector<Tile>& tiles, const std::filesystem::path& file) {
    const int count = static_cast<int>(tiles.size());
    // Twelve tiles give 2160 by 476 pixels, the rows being rounded up to two; tile 11 then starts
    // at 216, 238.
    engine::Bitmap sheet(
        {std::min(count, kColumns) * kScreenSize.x, (count + kColumns - 1) / kColumns * kRowCount});
    for (int index = 0; index < count; ++index) {
        const glm::ivec2 corner{index % kColumns * kScreenSize.x, index / kColumns * kRowCount};
        for (int y = 0; y < kRowCount; ++y) {
            std::ranges::copy(tiles[index][y], sheet.Row(corner.y + y) + corner.x);
        }
    }
    engine::DiskFileSystem().Write(absolute(file), engine::EncodePng(std::move(sheet)));
}

} // namespace

void DrawLevels(std::span<const int> levels, const std::filesystem::path& file) {
    std::vector<Tile> tiles;
    for (const int level : levels) {
        tiles.push_back(InChildProcess([level] {
            support::LevelPlayer player(level, 0);
            engine::Screen::Instance().SetSize(kScreenSize);
            player.FinishWait(1);
            return DrawBoard();
        }));
    }
    Save(tiles, file);
}

void DrawMoves(int level, std::span<const support::Move> moves, const std::filesystem::path& file) {
    const ChildProcess game([&](Channel channel) {
        support::LevelPlayer player(level, 0);
        engine::Screen::Instance().SetSize(kScreenSize);
        channel.Send(DrawBoard());
        for (const support::Move& move : moves) {
            player.MakeMove(move.from, move.to);
            player.FinishWait(move.wait);
            channel.Send(DrawBoard());
        }
    });
    // One tile more than moves, for the start. The child sends exactly this many, and the two
    // counts must stay equal.
    std::vector<Tile> tiles(moves.size() + 1);
    std::ranges::generate(tiles, [&] { return game.Connection().Receive<Tile>(); });
    Save(tiles, file);
}

} // namespace level_tool
