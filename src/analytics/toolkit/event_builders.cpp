/*
 * Builds the game's analytics events and user properties and passes them on to the shared senders
 * such as `LogEvent`, `SetUserProperty` and `SetCustomProperty`. The level events rest on counts
 * kept in the plain preferences, one for each level and one for all levels together.
 * `EventLevelCheck` raises both at a level start and notes the time; `EventLevelEnd` later reads
 * the level's count and that time. A start must therefore be reported before the end that belongs
 * to it.
 */
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "analytics/event_names.h"
#include "analytics/event_tracking.h"
#include "analytics/param_names.h"
#include "analytics/property_names.h"
#include "engine/base/saturate.h"
#include "engine/io/preferences.h"

namespace {

using Event = HaldivernEventName;
using Param = HaldivernParamNames;
using Property = BasePropertyNames;

// Counts the starts of all levels together. Players' preferences hold the number under this very
// text, so another spelling would leave their counts behind.
constexpr std::string_view kAllStartsKey = "CountNumberlevel";

// Level 12 gives "count_level_12", so no two levels share a count.
std::string StartsKey(int levelID) {
    return fmt::format("count_level_{}", levelID);
}

/// Answers the new count.
int CountOneMore(std::string_view key) {
    engine::Preferences& preferences = engine::PlainPreferences::Instance();
    // Anyone may edit the plain preferences, so a count may already stand at the limit.
    const int count = engine::SaturatedSum(preferences.GetInt(key), 1);
    // Stored before it is answered, so that a later `StartsOf` reads the same number.
    preferences.SetInt(key, count);
    return count;
}

// Reads without counting, so it may be called several times for one start.
int StartsOf(int levelID) {
    return engine::PlainPreferences::Instance().GetInt(StartsKey(levelID));
}

// Puts the two parameters common to the attempt events first and then `more`, in its own order.
// Level 7 with retry 0 begins the list with "07" and "00".
services::Parameters Attempt(int levelID, int levelRetry, const services::Parameters& more = {}) {
    services::Parameters parameters = {{Param::LEVEL_ID, TwoDigitText(levelID)},
                                       {Param::LEVEL_RETRY, TwoDigitText(levelRetry)}};
    parameters.insert(parameters.end(), more.begin(), more.end());
    return parameters;
}

} // namespace

void EventTrackingBase::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    services::Analytics::Instance().SetCurrentScreen(screenName, screenClass);
}

void EventTrackingBase::SetUserId(std::string_view userId) {
    // While `CanSend()` answers false the id is dropped here, not kept for later, so the caller
    // has to set it again if it is to arrive.
    if (CanSend()) {
        services::Analytics::Instance().SetUserId(userId);
    }
}

// Goes out as plain digits: level 7 is "7" here, but "07" as the level id of an event.
void EventTrackingBase::SetProperty_Level(int level) {
    SetUserProperty(Property::LEVEL, std::to_string(level));
}

void EventTrackingBase::SetProperty_TestSegment(int value) {
    SetCustomProperty(Property::TEST_SEGMENT, value);
}

void EventTrackingBase::SetProperty_BestLevel(int value) {
    SetCustomProperty(Property::BEST_LEVEL, value);
}

void EventTrackingBase::SetProperty_Coin(int value) {
    SetCustomProperty(Property::COIN, value);
}

void EventTrackingBase::SetProperty_CoinConsumed(int value) {
    SetCustomProperty(Property::COIN_CONSUMED, value);
}

void EventTrackingBase::SetProperty_GameCount(int value) {
    SetCustomProperty(Property::GAME_COUNT, value);
}

void EventTrackingBase::SetProperty_LoginDayCount(int value) {
    SetCustomProperty(Property::LOGIN_DAY_COUNT, value);
}

void EventTrackingBase::SetProperty_LevelIdOrigin(int value) {
    SetCustomProperty(Property::LEVEL_ID_ORIGIN, value);
}

// `std::llround` rounds halves away from zero, so 7.5 is sent as "08" and 83.4 as "83".
void EventTrackingBase::SetProperty_CurrentLevelTime(float value) {
    SetUserProperty(Property::CURRENT_LEVEL_TIME, TwoDigitText(std::llround(value)));
}

void EventTrackingBase::SetProperty_PlayTime(float value) {
    SetUserProperty(Property::PLAY_TIME, TwoDigitText(std::llround(value)));
}

void EventTrackingBase::TabToPlay(const TextPairs& custom) {
    CustomEvent(Event::TAB_TO_PLAY, custom);
}

void EventTrackingBase::ButtonClick(const std::string& buttonCategory, const std::string& buttonName) {
    LogEvent(Event::BUTTON_CLICK, {{Param::CATEGORY, buttonCategory}, {Param::NAME, buttonName}});
}

// The popup's name is joined straight onto the event name, with nothing between them. Each popup
// thus has an event of its own, and no parameter is sent.
void EventTrackingBase::PopupShow(std::string_view popupName) {
    LogEvent(fmt::format("{}{}", Event::POPUP_SHOW, popupName));
}

void EventTrackingBase::PopupClose(std::string_view popupName) {
    LogEvent(fmt::format("{}{}", Event::POPUP_CLOSE, popupName));
}

// Artifacts and their levels are paired by number: the level of `artifact2` is `levelArtifact2`.
// Six floats stand side by side in the signature, so the compiler will not notice two of them
// swapped in a call.
void EventTrackingBase::StageStart(int stage, float atk, float hp, float moveSpeed, float attackSpd,
                                   float critChance, float critDamage, const std::string& artifact1,
                                   const std::string& artifact2, const std::string& artifact3,
                                   const std::string& artifact4, int levelArtifact1, int levelArtifact2,
                                   int levelArtifact3, int levelArtifact4) {
    LogEvent(Event::STAGE_START, {{Param::STAGE, stage},
                                  {Param::ATTACK, atk},
                                  {Param::HP, hp},
                                  {Param::MOVE_SPEED, moveSpeed},
                                  {Param::ATTACK_SPEED, attackSpd},
                                  {Param::CRIT_CHANCE, critChance},
                                  {Param::CRIT_DAMAGE, critDamage},
                                  {Param::ARTIFACT_1, artifact1},
                                  {Param::ARTIFACT_2, artifact2},
                                  {Param::ARTIFACT_3, artifact3},
                                  {Param::ARTIFACT_4, artifact4},
                                  {Param::LEVEL_ARTIFACT_1, levelArtifact1},
                                  {Param::LEVEL_ARTIFACT_2, levelArtifact2},
                                  {Param::LEVEL_ARTIFACT_3, levelArtifact3},
                                  {Param::LEVEL_ARTIFACT_4, levelArtifact4}});
}

void EventTrackingBase::SkillPick(int stage, const std::string& skill) {
    LogEvent(Event::SKILL_PICK, {{Param::STAGE, stage}, {Param::SKILL, skill}});
}

// Sends the same six fighter values as `StageStart`, so both ends of a stage can be compared. The
// flags go out as the numbers 1 and 0.
void EventTrackingBase::StageEnd(int stage, bool win, bool revive, float atk, float hp, float moveSpeed,
                                 float attackSpd, float critChance, float critDamage) {
    LogEvent(Event::STAGE_END, {{Param::STAGE, stage},
                                {Param::REVIVE, revive ? 1 : 0},
                                {Param::WIN, win ? 1 : 0},
                                {Param::ATTACK, atk},
                                {Param::HP, hp},
                                {Param::MOVE_SPEED, moveSpeed},
                                {Param::ATTACK_SPEED, attackSpd},
                                {Param::CRIT_CHANCE, critChance},
                                {Param::CRIT_DAMAGE, critDamage}});
}

void EventTrackingBase::EventSpashLoading(float loadingTime) {
    LogEvent(Event::SPLASH_LOADING, {{Param::LOADING_TIME, loadingTime}});
}

// Reports a level event under the name given in `paramName`. The caller's retry number is not
// used; the stored count of starts yields it instead.
void EventTrackingBase::EventLevelCheck(std::string_view paramName, int levelID, int /*levelRetry*/) {
    if (paramName == Event::LEVEL_START) {
        // Has to come before `StartsOf` below, so that the very first start already reads 1.
        CountOneMore(StartsKey(levelID));
        // `EventLevelEnd` measures from here. Each new start overwrites the time, so only the
        // latest attempt is measured.
        _currentLevelTime = engine::Clock::Instance().LocalNow();
        SetProperty_GameCount(CountOneMore(kAllStartsKey));
    }
    const int starts = StartsOf(levelID);
    // The property changes on a win with exactly one recorded start. A win on the third start
    // reads 3 and leaves it alone.
    if (starts == 1 && paramName == Event::LEVEL_WIN) {
        SetProperty_BestLevel(levelID);
    }
    // The first start is not a retry, so one is taken off: 1, 2 and 3 starts give "00", "01" and
    // "02". The saturating difference matters for an edited count at the lowest int, where a plain
    // subtraction would overflow.
    LogEvent(paramName, Attempt(levelID, engine::SaturatedDifference(starts, 1)));
}

void EventTrackingBase::EventLevelEnd(int levelID, int /*levelRetry*/, const std::string& result) {
    // A `duration<float>` without a ratio counts seconds, so a minute and a half becomes 90.0 and
    // the property reads "90".
    const std::chrono::duration<float> played = engine::Clock::Instance().LocalNow() - _currentLevelTime;
    SetProperty_CurrentLevelTime(played.count());
    LogEvent(Event::LEVEL_END, Attempt(levelID, StartsOf(levelID), {{Param::RESULT, result}}));
}

// Here the retry number is the caller's own, unlike in `EventLevelCheck`. The duration stays a
// number, while the index becomes text: 4 is sent as "04".
void EventTrackingBase::EventInGameAction(int levelID, int levelRetry, float ingameDuration,
                                          int actionIndex) {
    LogEvent(Event::IN_GAME_ACTION, Attempt(levelID, levelRetry,
                                            {{Param::IN_GAME_DURATION, ingameDuration},
                                             {Param::ACTION_INDEX, TwoDigitText(actionIndex)}}));
}

void EventTrackingBase::EventInGameDie(int levelID, int levelRetry, float ingameDuration) {
    LogEvent(Event::IN_GAME_DIE, Attempt(levelID, levelRetry, {{Param::IN_GAME_DURATION, ingameDuration}}));
}

void EventTrackingBase::EventPurchaseItem(const std::string& purChaseItemId, float price) {
    LogEvent(Event::PURCHASE_ITEM, {{Param::PURCHASE_ITEM_ID, purChaseItemId}, {Param::PRICE, price}});
}

// The event borrows the name of the user property that `SetProperty_TestSegment` sets, so the
// segment goes by one name in both forms.
void EventTrackingBase::EventTestSegment(int value) {
    LogEvent(Property::TEST_SEGMENT, {{Param::VALUE, TwoDigitText(value)}});
}

// Leaves the counts alone: preparing a level is not yet a start, and no retry number goes with it.
void EventTrackingBase::EventPrepareLevel(int levelID) {
    LogEvent(Event::PREPARE_LEVEL, {{Param::LEVEL_ID, TwoDigitText(levelID)}});
}
