/*
 * Answers the player's facts from `TData`, with the device's own values as defaults for the
 * account and the first login. The session number and the two A/B texts go through `FixedForRun`,
 * which keeps the first value it gets in `RunValues`, so later changes to their sources do not
 * show in this run. One mutex guards all three.
 */
#include "publisher/core/player_params.h"

#include <algorithm>
#include <mutex>

#include "publisher/core/config_records.h"
#include "publisher/core/config_value.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_device_info.h"
#include "publisher/core/tavisk_config.h"

namespace publisher::PlayerParams {
namespace {

/// What is taken once and then holds for the run.
struct RunValues : TSingleton<RunValues> {
    std::optional<int> sessionId;
    std::optional<std::string> abTestVariable;
    std::optional<std::string> abTestValue;
    std::mutex mutex;
};

/// The value in `field`, which `take` is asked for until it has one.
template <class T, class Take>
T FixedForRun(std::optional<T> RunValues::*field, Take take) {
    RunValues& values = RunValues::Instance();
    const std::scoped_lock lock(values.mutex);
    // An empty answer is not kept: the caller gets `T()` and the next call asks again. `take` runs
    // under the mutex, which is not recursive, so it must not read another value through
    // `FixedForRun`.
    if (!(values.*field)) {
        values.*field = take();
    }
    return (values.*field).value_or(T());
}

// Entries a = 1 and b = x give "a:1" and then "a:1_b:x". With no entries the result is none rather
// than an empty string, which would be kept for the run.
std::optional<std::string> DescribeTestingConfigs() {
    std::optional<std::string> text;
    for (const ConfigObject& entry : TaviskConfig::TestingConfigs()) {
        text = (text ? *text + "_" : "") + entry.name + ":" + ConfigValueText(entry.value);
    }
    return text;
}

} // namespace

int MaxPassedLevel() {
    return TData::Instance().GetOrSet(MaxLevelKey, 0);
}

void SetMaxPassedLevel(int level) {
    // The maximum is taken inside the callback, because a separate read and save could lose a
    // higher level stored in between. A stored 7 stays 7 when 5 is passed, and a first level of -2
    // is stored as 0.
    TData::Instance().Compute<int>(
        MaxLevelKey, [level](std::optional<int> stored) { return std::max(stored.value_or(0), level); });
}

int InterstitialAdCount() {
    return TData::Instance().GetOrSet(InterstitialCountKey, 0);
}

void SetInterstitialAdCount(int count) {
    TData::Instance().Save(InterstitialCountKey, count);
}

int RewardAdCount() {
    return TData::Instance().GetOrSet(RewardCountKey, 0);
}

void SetRewardAdCount(int count) {
    TData::Instance().Save(RewardCountKey, count);
}

std::string AccountID() {
    return TData::Instance().GetOrDefault(AccountIDKey, TDeviceInfo::Instance().deviceId);
}

void SetAccountID(const std::string& id) {
    TData::Instance().Save(AccountIDKey, id);
}

DateTime FirstLoginDate() {
    return TData::Instance().GetOrDefault(FirstLoginDateKey, TDeviceInfo::Instance().firstLogInDateTime);
}

void SetFirstLoginDate(const DateTime& date) {
    TData::Instance().Save(FirstLoginDateKey, date);
}

int SessionId() {
    // The increment happens inside `take`, so two threads that read the number first at the same
    // time still count one run.
    return FixedForRun(&RunValues::sessionId, [] { return TData::Instance().Increment(SessionIDKey, 1); });
}

std::string AbTestingVariable() {
    return FixedForRun(&RunValues::abTestVariable, TaviskConfig::RunningAbTesting);
}

std::string AbTestingValue() {
    return FixedForRun(&RunValues::abTestValue, DescribeTestingConfigs);
}

} // namespace publisher::PlayerParams
