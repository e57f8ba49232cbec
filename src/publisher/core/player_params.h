#pragma once

#include <string>

#include "publisher/core/date_time.h"

/// The facts about the player that go with every message. Safe on any thread.
namespace publisher::PlayerParams {

/// What the keys of the player's facts begin with.
inline constexpr const char* AnalyticDataPrefix = "Analytic_SDK_Data_";
inline constexpr const char* AccountIDKey = "Analytic_SDK_Data_Account_ID_Key";
inline constexpr const char* FirstLoginDateKey = "Analytic_SDK_Data_First_Login_Date";
inline constexpr const char* MaxLevelKey = "Analytic_SDK_Data_Max_Level";
inline constexpr const char* InterstitialCountKey = "Analytic_SDK_Data_Interstitial_Ad_Count";
inline constexpr const char* RewardCountKey = "Analytic_SDK_Data_Reward_Ad_Count";
inline constexpr const char* SessionIDKey = "Session_Count";

int MaxPassedLevel();
/// Only ever raises it.
void SetMaxPassedLevel(int level);

int InterstitialAdCount();
void SetInterstitialAdCount(int count);
int RewardAdCount();
void SetRewardAdCount(int count);

/// The device's id, unless another has been set.
std::string AccountID();
void SetAccountID(const std::string& id);

/// The device's first run, unless another date has been set.
DateTime FirstLoginDate();
void SetFirstLoginDate(const DateTime& date);

/// The number of this run, from 1. A run is counted when this is first read.
int SessionId();

/// The running A/B test's name, and its values as in "a:1_b:x". Each is empty until it is known, and from
/// then on fixed for the run.
std::string AbTestingVariable();
std::string AbTestingValue();

} // namespace publisher::PlayerParams
