#include "publisher/dwh/dwh_log.h"

#include "publisher/core/chain_actions.h"
#include "publisher/core/player_params.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_time.h"
#include "publisher/dwh/dwh_action_log.h"
#include "publisher/dwh/dwh_messages.h"
#include "publisher/dwh/message_sender.h"
#include "publisher/dwh/resource_counter.h"

namespace publisher {
namespace {

/// Has a `Message` built from `args` and the present time, and queued, once the start-up has succeeded.
template <class Message, class... Args>
void Defer(const Args&... args) {
    Attempt([&] {
        Schedule<WaitInit>([args..., now = TTime::CurrentTimeMillis()] {
            MessageSender::Instance().Enqueue(Message(args..., now));
        });
    });
}

void RaiseMaxPassedLevel(int level) {
    Attempt([level] { PlayerParams::SetMaxPassedLevel(level); });
}

void CountAd(AdType type) {
    const char* key =
        type == AdType::Interstitial ? PlayerParams::InterstitialCountKey : PlayerParams::RewardCountKey;
    Attempt([key] { TData::Instance().Increment(key, 1); });
}

} // namespace

DWHLog& DWHLog::Log() {
    static DWHLog log;
    return log;
}

void DWHLog::ActionLog(Text actionName) {
    Defer<DwhActionLog>(actionName);
}

void DWHLog::AdsLog(AdType type, Text adWhere) {
    CountAd(type);
    Defer<DwhAdLog>(type, adWhere);
}

void DWHLog::AdsLog(int maxPassedLevel, AdType type, Text adWhere) {
    RaiseMaxPassedLevel(maxPassedLevel);
    AdsLog(type, adWhere);
}

void DWHLog::AdsLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev, Text adNetwork,
                    Text adMediation) {
    CountAd(type);
    Defer<DwhAdLog>(type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation);
}

void DWHLog::DefineLog(Text type, Text jsonContent) {
    Defer<DwhDefineLog>(type, jsonContent);
}

void DWHLog::FunnelLog(Text funnelName, Text action, int priority) {
    Defer<DwhFunnelLog>(funnelName, action, priority);
}

void DWHLog::FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) {
    RaiseMaxPassedLevel(maxPassedLevel);
    FunnelLog(funnelName, action, priority);
}

void DWHLog::LevelLog(int level, Duration duration, int wave, Text difficulty, LevelStatus status) {
    Defer<DwhLevelLog>(level, TTime::WholeSeconds(duration), wave, difficulty, status);
}

void DWHLog::LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) {
    LevelLog(level, Duration(duration), wave, difficulty, status);
}

void DWHLog::PropertyLog(Text name, Text value, int priority) {
    Defer<DwhPropertyLog>(name, value, priority);
}

void DWHLog::PropertyLog(int maxPassedLevel, Text name, Text value, int priority) {
    RaiseMaxPassedLevel(maxPassedLevel);
    PropertyLog(name, value, priority);
}

void DWHLog::ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency, std::int64_t amount) {
    Attempt([&] { ResourceCounter::Instance().Summarize(flowType, itemType, itemId, currency, amount); });
}

void DWHLog::ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                         std::int64_t amount) {
    RaiseMaxPassedLevel(maxPassedLevel);
    ResourceLog(flowType, itemType, itemId, currency, amount);
}

void DWHLog::SessionLog(Duration sessionTime, Text gameMode) {
    Defer<DwhSessionLog>(TTime::WholeSeconds(sessionTime), gameMode);
}

void DWHLog::SessionLog(int maxPassedLevel, Duration sessionTime, Text gameMode) {
    RaiseMaxPassedLevel(maxPassedLevel);
    SessionLog(sessionTime, gameMode);
}

void DWHLog::SessionLog(int sessionTime, Text gameMode) {
    SessionLog(Duration(sessionTime), gameMode);
}

void DWHLog::SessionLog(int maxPassedLevel, int sessionTime, Text gameMode) {
    SessionLog(maxPassedLevel, Duration(sessionTime), gameMode);
}

} // namespace publisher
