/*
 * Moves a component through its life by comparing its flags with the state of its object.
 * `Reconcile` may be called after any change and makes just the callbacks that are due.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Reconcile();
}

RoutineId Component::StartRoutine(Routine routine) const {
    if (!_owner->ActiveInHierarchy()) {
        LogWarning("A routine cannot start on the inactive object '{}'", _owner->Name());
        return RoutineId::None;
    }
    return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    RoutineScheduler::Instance().Stop(id);
}

void Component::StopAllRoutines() const {
    RoutineScheduler::Instance().StopAllOf(*this);
}

void Component::Reconcile() {
    World& world = World::Instance();
    if (!_awake && _owner->ActiveInHierarchy()) {
        if (world.IsBuilding()) {
            world.Introduce(*this);
            return;
        }
        // Set before the callback, so that a `Reconcile` caused by `Awake` itself does not call it
        // again.
        _awake = true;
        RunGuarded([this] { Awake(); });
    }
    // Read after `Awake`, which may have disabled the component or switched off its object.
    if (!_awake || !_enabled || !_owner->ActiveInHierarchy()) {
        StopRunning();
    } else if (!_running) {
        _running = true;
        world.ScheduleStart(*this);
        RunGuarded([this] { OnEnable(); });
    }
}

void Component::StopRunning() {
    // Done even when not running, since `StartRoutine` asks only for an active object and a
    // disabled component can thus have routines.
    StopAllRoutines();
    if (_running) {
        _running = false;
        RunGuarded([this] { OnDisable(); });
    }
}

void Component::TearDown() {
    StopRunning();
    if (_awake) {
        RunGuarded([this] { OnDestroy(); });
    }
}

} // namespace engine
