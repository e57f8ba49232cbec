#pragma once

#include <cstdint>
#include <string>

#include "publisher/core/t_concurrent_dict.h"
#include "publisher/core/t_singleton.h"
#include "publisher/dwh/log_types.h"

namespace publisher {

/// What amounts must share to be summed.
struct ResourceInfo {
    FlowType flowType{};
    std::string itemType;
    std::string itemId;
    std::string currency;

    bool operator==(const ResourceInfo&) const = default;

    struct Hash {
        std::size_t operator()(const ResourceInfo& info) const;
    };
};

/// Sums reported amounts, and queues one resource log for each sum: every few seconds once the start-up has
/// succeeded, and at each stop. Safe on any thread.
class ResourceCounter final : public TSingleton<ResourceCounter> {
public:
    ResourceCounter();

    void Summarize(FlowType flowType, const std::string& itemType, const std::string& itemId,
                   const std::string& currency, std::int64_t amount);
    void FlushCountMap();

private:
    TConcurrentDict<ResourceInfo, std::int64_t, ResourceInfo::Hash> _countMap;
};

} // namespace publisher
