/*
 * Lays out the daily reward panel: a tile for each entry of DailyReward::kRewards, a check mark on
 * each tile, and the two claim buttons below. The number of tiles follows the table, but the
 * positions are fixed, so a longer table needs a new layout. DailyReward receives the marks, the
 * buttons and the labels for the amounts.
 */
#include <fmt/core.h>

#include "app/screens/reward_widgets.h"
#include "app/screens/screens.h"
#include "ui/daily/daily_reward.h"

namespace app {
namespace {

using engine::GameObject;

constexpr std::size_t kColumns = 3;
constexpr glm::vec2 kTileSize{114, 108};
// From one tile's centre to the next, which leaves a gap of 10 in both directions.
constexpr glm::vec2 kTilePitch{124, 118};
constexpr float kFirstRowY = 204;

GameObject& AddDayTile(GameObject& panel, std::size_t day) {
    // Whole-number division: day 4 falls in row 1, so `y` is 204 - 118 = 86.
    const std::size_t row = day / kColumns;
    const float y = kFirstRowY - static_cast<float>(row) * kTilePitch.y;
    const std::string title = fmt::format("Day {}", day + 1);
    const std::string coins = std::to_string(DailyReward::kRewards.at(day));

    // The last tile has its row to itself only if the count is one more than a multiple of
    // kColumns. With 7 entries, index 6 opens row 2; with 8, index 7 would overlap it.
    if (day + 1 < DailyReward::kRewards.size()) {
        // The cast comes before the subtraction because column 0 minus 1 would wrap around in
        // std::size_t. The columns land at -124, 0 and 124.
        const float x = (static_cast<float>(day % kColumns) - 1) * kTilePitch.x;
        GameObject& tile = AddTile(panel, {x, y}, kTileSize, theme::kWell).Owner();
        AddLabel(tile, title, {0, 36}, 90, theme::kSmallFont, theme::kFaintInk);
        AddImage(tile, "ui/coin", {0, 2}, {40, 40});
        AddLabel(tile, coins, {0, -34}, 90);
        return tile;
    }
    // The week's last gift has a row to itself.
    GameObject& tile =
        AddTile(panel, {0, y}, {kTileSize.x + 2 * kTilePitch.x, kTileSize.y}, theme::kGold).Owner();
    // The wide tile measures 114 + 2 * 124 = 362, which spans the three columns from edge to edge.
    AddLabel(tile, title, {-118, 0}, 100);
    AddImage(tile, "ui/gift", {0, 1}, {88, 88});
    AddLabel(tile, coins, {118, 0}, 100, theme::kLargeFont);
    return tile;
}

} // namespace

void BuildDailyPanel(GameObject& canvas) {
    GameObject& holder = AddDimmer(canvas, "Daily");
    auto& daily = holder.AddComponent<DailyReward>();
    GameObject& body = AddPanel(holder, "Daily reward", 630).body;
    AddCoinCounter(holder);
    for (std::size_t day = 0; day < DailyReward::kRewards.size(); ++day) {
        GameObject& tile = AddDayTile(body, day);
        // Depends on the tile's size, so it suits both kinds: (46, 43) on a small tile and (170,
        // 43) on the wide one.
        const glm::vec2 corner = tile.GetComponent<engine::RectTransform>().size / 2.0F - 11.0F;
        // Marks are appended in the order of the days, so an index into `checkDays` is also one
        // into kRewards.
        daily.checkDays.emplace_back(AddImage(tile, "ui/check", corner).Owner());
    }

    const TextButton doubled = AddCoinButton(body, "ClaimDouble", ButtonKind::Green, {0, -156});
    daily.claimDoubleButton = doubled.button;
    daily.claimDoubleAmount = doubled.label;
    const TextButton plain = AddCoinButton(body, "Claim", ButtonKind::Blue, {0, -243});
    daily.claimButton = plain.button;
    daily.claimAmount = plain.label;
}

} // namespace app
