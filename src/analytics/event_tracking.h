#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "analytics/value_text.h"
#include "data/resource_types.h"
#include "engine/base/clock.h"
#include "services/analytics.h"

class BaseTracking;

/// An event on its way to the first analytics service.
struct EventTrackingData {
    std::string eventName;
    services::Parameters args;

    /// Sends it, whether or not the service is ready.
    void LogEvent() const;
};

/// Builds the events and user properties of the first analytics service. Until that service is ready, events
/// wait in a cache and properties are dropped. Reach it through `BaseTracking::EventTracking`.
/// Main thread only.
class EventTrackingBase {
public:
    /// The cache gives up its oldest event to stay within this many.
    static constexpr std::size_t kCacheCapacity = 1000;

    EventTrackingBase(const EventTrackingBase&) = delete;
    EventTrackingBase& operator=(const EventTrackingBase&) = delete;
    virtual ~EventTrackingBase() = default;

    /// Sends the cached events, oldest first.
    void PushEventCachedToServer();

    void CustomEvent(std::string_view eventName, const TextPairs& param = {});

    /// One step of an ad's way from the request to the close; `paramName` is the event's name.
    void EventAdsCheck(std::string_view paramName, const std::string& location = {},
                       const std::string& buttonName = {});

    void ButtonClick(std::string_view buttonName);

    /// `category` and `isRequestSuccess` are not sent.
    void EventAdsImpression(std::string_view category, const std::string& adsType, const std::string& source,
                            bool isRequestSuccess, const TextPairs& custom = {});

    void AdsComplete10();
    void AdsComplete20();

    void UpdateResource(const std::string& itemCategory, const std::string& itemName,
                        const std::string& source, int value, TypeActionResources type);

    /// A property reaches the service in the next frame, its name and value in lower case.
    void SetProperty_CreatedTimestamp(std::int64_t createdTimestamp);
    void SetProperty_RewardAdsWatchCount(int count);
    void SetProperty_InterstitialAdsCount(int count);
    void SetCustomProperty(std::string_view propertyName, int value);

    /// @name Builders that this game does not use. They are defined in the toolkit.
    /// @{

    /// Goes out at once, ready or not.
    static void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);

    /// Goes out at once, or is dropped before readiness.
    void SetUserId(std::string_view userId);

    void SetProperty_Level(int level);
    void SetProperty_TestSegment(int value);
    void SetProperty_BestLevel(int value);
    void SetProperty_Coin(int value);
    void SetProperty_CoinConsumed(int value);
    void SetProperty_GameCount(int value);
    void SetProperty_LoginDayCount(int value);
    void SetProperty_LevelIdOrigin(int value);
    void SetProperty_CurrentLevelTime(float value);
    void SetProperty_PlayTime(float value);

    void TabToPlay(const TextPairs& custom = {});
    void ButtonClick(const std::string& buttonCategory, const std::string& buttonName);
    void PopupShow(std::string_view popupName);
    void PopupClose(std::string_view popupName);

    void StageStart(int stage, float atk, float hp, float moveSpeed, float attackSpd, float critChance,
                    float critDamage, const std::string& artifact1, const std::string& artifact2,
                    const std::string& artifact3, const std::string& artifact4, int levelArtifact1,
                    int levelArtifact2, int levelArtifact3, int levelArtifact4);
    void SkillPick(int stage, const std::string& skill);
    void StageEnd(int stage, bool win, bool revive, float atk, float hp, float moveSpeed, float attackSpd,
                  float critChance, float critDamage);

    void EventSpashLoading(float loadingTime);

    /// Both count a level's starts by themselves, in the plain preferences, and ignore `levelRetry`.
    void EventLevelCheck(std::string_view paramName, int levelID, int levelRetry);
    void EventLevelEnd(int levelID, int levelRetry, const std::string& result);

    void EventInGameAction(int levelID, int levelRetry, float ingameDuration, int actionIndex);
    void EventInGameDie(int levelID, int levelRetry, float ingameDuration);
    void EventPurchaseItem(const std::string& purChaseItemId, float price);
    void EventTestSegment(int value);
    void EventPrepareLevel(int levelID);

    /// @}

protected:
    /// Switches the service's collection on. `tracking` owns the new layer.
    explicit EventTrackingBase(const BaseTracking& tracking);

    void LogEvent(std::string_view eventName, services::Parameters args = {});
    void SetUserProperty(std::string_view name, std::string_view property);

private:
    bool CanSend() const;

    const BaseTracking& _tracking;
    engine::LocalTime _currentLevelTime;
    std::deque<EventTrackingData> _listEventCache;
};

/// The event layer of this game.
class HaldivernEventTracking final : public EventTrackingBase {
public:
    explicit HaldivernEventTracking(const BaseTracking& tracking) : EventTrackingBase(tracking) {}
};
