#pragma once

#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;

/// One behaviour of a `GameObject`, made by `GameObject::AddComponent`. Main thread only.
///
/// The engine calls the callbacks below, and logs a failure of one and goes on. A component is *running*
/// while it is enabled and its object is active in the hierarchy.
class Component : public Object {
public:
    /// The object that carries this component. Not yet known in the constructor.
    GameObject& Owner() const { return *_owner; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    bool IsRunning() const { return _running; }

    /// Runs `routine` at once up to its first wait, and on from there until it ends or this component stops
    /// running. On an inactive object nothing is started.
    RoutineId StartRoutine(Routine routine) const;
    static void StopRoutine(RoutineId id);
    void StopAllRoutines() const;

    /// Once, when the object is first active. A scene or template is built whole before any `Awake` of it.
    virtual void Awake() {}
    /// Each time the component begins to run.
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// Before each physics step. An override must not call this version, which ends the calls.
    virtual void FixedUpdate() { _wantsFixedUpdate = false; }
    /// Once a frame, at any time scale. An override must not call this version, which ends the calls.
    virtual void Update() { _wantsUpdate = false; }
    /// Each time the component stops running, its destruction included.
    virtual void OnDisable() {}
    /// At the destruction of a component that has had its `Awake`.
    virtual void OnDestroy() {}

    /// After the physics step in which a collider of this object began or ceased to touch one of `other`.
    virtual void OnCollisionEnter(GameObject& /*other*/) {}
    virtual void OnCollisionExit(GameObject& /*other*/) {}
    /// As `OnCollisionEnter`, when either collider is a trigger.
    virtual void OnTriggerEnter(GameObject& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    /// Makes the callbacks that bring this component in line with its flag and its object.
    void Reconcile();
    void StopRunning();
    void TearDown();

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _wantsUpdate = true;
    bool _wantsFixedUpdate = true;
};

} // namespace engine
