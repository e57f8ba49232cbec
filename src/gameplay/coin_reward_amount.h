#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

/// The coins that each level pays, a resource such as "Configuration/CoinRewardAmount".
struct CoinRewardAmount {
    /// Level n stands at index n - 1. Never empty.
    std::vector<int> amount;

    /// A level past the end of the table pays its last entry.
    int ForLevel(int level) const;

    static std::shared_ptr<const CoinRewardAmount> Read(const engine::Resources& resources,
                                                        const std::string& name);
};
