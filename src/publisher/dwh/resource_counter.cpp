/*
 * Adds up amounts that agree in flow, item and currency, so that many small changes cost one
 * message. `Summarize` fills the map; `FlushCountMap` empties it into the send queue, on a timer
 * and at each stop.
 */
#include "publisher/dwh/resource_counter.h"

#include "publisher/core/chain_actions.h"
#include "publisher/core/end_actions.h"
#include "publisher/core/t_time.h"
#include "publisher/core/tavisk_main.h"
#include "publisher/dwh/dwh_messages.h"
#include "publisher/dwh/message_sender.h"

namespace publisher {
namespace {

constexpr std::chrono::seconds kFlushPeriod{5};

} // namespace

// Covers the same four fields as the equality, so equal keys hash alike. The arithmetic is
// unsigned and simply wraps.
std::size_t ResourceInfo::Hash::operator()(const ResourceInfo& info) const {
    constexpr std::uint32_t kMultiplier = 397;
    auto hash = static_cast<std::uint32_t>(info.flowType);
    for (const std::string* text : {&info.itemType, &info.itemId, &info.currency}) {
        hash = (hash * kMultiplier) ^ static_cast<std::uint32_t>(std::hash<std::string>()(*text));
    }
    return hash;
}

ResourceCounter::ResourceCounter() {
    TaviskMain::OnGameStop().Add({this, &ResourceCounter::FlushCountMap});
    Schedule<ScheduleAction>(std::make_shared<WaitInit>([this] { FlushCountMap(); }), kFlushPeriod);
}

void ResourceCounter::Summarize(FlowType flowType, const std::string& itemType, const std::string& itemId,
                                const std::string& currency, std::int64_t amount) {
    _countMap.Compute({flowType, itemType, itemId, currency},
                      [amount](std::optional<std::int64_t> sum) { return sum.value_or(0) + amount; });
}

void ResourceCounter::FlushCountMap() {
    const std::int64_t now = TTime::CurrentTimeMillis();
    for (const auto& entry : _countMap.Snapshot()) {
        const ResourceInfo& key = entry.first;
        // The sum is taken at removal, not from the snapshot, so amounts added in between are
        // included. If another flush has already removed the key, nothing is sent; amounts
        // reported afterwards start a new sum.
        if (const std::optional<std::int64_t> sum = _countMap.Remove(key)) {
            MessageSender::Instance().Enqueue(
                DwhResourceLog(key.flowType, key.itemType, key.itemId, key.currency, *sum, now));
        }
    }
}

} // namespace publisher
