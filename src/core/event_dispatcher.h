#pragma once

#include <any>
#include <map>

#include "core/singleton_mono.h"
#include "engine/base/event.h"

/// The events of the framework's `EventDispatcher`.
enum class EventID {
    None,
    EnemyDead,
    PlayerDead,
    SpawnEnemy,
    SpawnPlayer,
    Revive,
    ChangeGold,
    ChangeGem,
    ChangeStamina,
    Evolve,
    BreakShield,
    HaveShield,
    IngameGetExpItem,
    FinishJusticeWheel,
    FinishRingOfFire,
    FinishShaperBeam,
    EnemyOutOfRange,
    AddIconCooldown,
    ChangeEquipArtifact,
    UpgradeArtifact,
    UpdateSlideLoading,
    LoadingComplete,
    MaxLevelSkill,
    KillEnemy,
    PickSkill,
    SoldOutFirstPurchase,
    BuySuccessStarterPack,
    OpenChest,
};

/// The framework's dispatcher, on which the inventory announces its changes. It lives with the current scene.
/// The puzzle and the screens talk over the event bus instead.
class EventDispatcher : public SingletonMono<EventDispatcher> {
public:
    /// Takes the sender and a parameter.
    using Callback = engine::Delegate<engine::Component*, const std::any&>;

    void RegisterListener(EventID id, Callback callback);

    /// A callback that fails is logged and dropped, and the others still run.
    void PostEvent(EventID id, engine::Component* sender, const std::any& parameter = {});

    /// Removes the first registration of this method of this object.
    void RemoveListener(EventID id, const Callback& callback);

    /// Drops the callbacks that are empty or whose owner is gone.
    void RemoveRedundancies();

    void ClearAllListener();

    /// The number of ids that have a listener.
    int ListenerCount() const;

private:
    std::map<EventID, engine::Event<engine::Component*, const std::any&>> _listenersDict;
};

/// The dispatcher's operations as a sender uses them.
namespace EventDispatcherExtension {

void RegisterListener(engine::Component& sender, EventID id, EventDispatcher::Callback callback);
void PostEvent(engine::Component& sender, EventID id, const std::any& parameter = {});

} // namespace EventDispatcherExtension
