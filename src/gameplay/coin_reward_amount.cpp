/*
 * Reads a table of coin amounts from a JSON resource and picks the one for a level.
 */
#include "gameplay/coin_reward_amount.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/io/json_record.h"
#include "engine/io/resources.h"

BOOST_DESCRIBE_STRUCT(CoinRewardAmount, (), (amount))

int CoinRewardAmount::ForLevel(int level) const {
    // Levels count from 1 and the last amount repeats: with three entries, level 5 reads index 2.
    // Read rejects an empty table, which would have no valid index.
    return amount[std::clamp(level, 1, static_cast<int>(amount.size())) - 1];
}

std::shared_ptr<const CoinRewardAmount> CoinRewardAmount::Read(const engine::Resources& resources,
                                                               const std::string& name) {
    const std::optional<std::string> text = resources.LoadText(name);
    // A missing resource gives null, while a malformed one throws.
    if (!text) {
        return nullptr;
    }
    try {
        auto table = engine::FromJson<CoinRewardAmount>(*text, engine::JsonMode::Strict);
        if (table.amount.empty() || std::ranges::min(table.amount) < 0) {
            throw engine::JsonError("amount: expected one or more numbers, none of them negative");
        }
        return std::make_shared<const CoinRewardAmount>(std::move(table));
    } catch (const engine::JsonError& error) {
        // Puts the resource name before the message, also for the error thrown above.
        throw engine::JsonError(fmt::format("{}: {}", name, error.what()));
    }
}
