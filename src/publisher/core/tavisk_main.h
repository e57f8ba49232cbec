#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "publisher/core/exec_state.h"
#include "publisher/core/start_up_parts.h"
#include "publisher/core/t_sdk_exception.h"
#include "publisher/core/t_singleton.h"

namespace publisher {

/// The SDK's host, on the object "Tavisk", which survives scene loads. It runs the start-up, and turns the
/// application's pauses, changes of focus and quit into one stop and one continue.
///
/// The state, the events and `RunNextFrame` may be reached from any thread; the rest is for the main thread,
/// where the events are raised. A handler's failure silently ends that raise.
class TaviskMain final : public engine::Component {
public:
    /// Created on first use.
    static TaviskMain& Instance();

    /// Begins the start-up, unless it is under way or has succeeded: first the essentials are created, then
    /// each participant runs, both in the order of their registration.
    static void Init();

    template <class Type>
    static void RegisterEssential() {
        Register(&GetInstance<ITEssential, Type>);
    }

    template <class Type>
    static void RegisterParticipant() {
        Register(&GetInstance<ITInit, Type>);
    }

    static ExecState InitState();
    static bool InitComplete() { return InitState() == ExecState::Succeed; }
    /// The thread that began the start-up or raised the latest pause, change of focus or quit; none before
    /// either.
    static std::optional<std::thread::id> MainThreadId();
    /// True from the host's creation until the quit.
    static bool ApplicationRunning();

    static engine::Event<>& OnInitComplete();
    static engine::Event<>& OnGameStop();
    /// After every `OnGameStop` handler, and before the essentials hear of the stop.
    static engine::Event<>& OnGameStopHandled();
    static engine::Event<>& OnGameContinue();
    static engine::Event<>& OnUpdate();

    /// Runs `work` once, on the main thread.
    static void RunNextFrame(engine::Action work);

    /// The host object's `Type` component, added if it is missing.
    template <class Type>
    Type& AddIfNotExist() {
        Type* found = Owner().template FindComponent<Type>();
        return found != nullptr ? *found : Owner().template AddComponent<Type>();
    }

    /// A `Type` as a `T`: the host's own for a component, the only one for a singleton, otherwise a new one.
    template <class T, class Type>
    static std::shared_ptr<T> GetInstance() {
        const std::shared_ptr<T> unowned;
        if constexpr (!std::derived_from<Type, T>) {
            throw TSdkException("Failed to created instance of type: " + engine::FullTypeName(typeid(Type)));
        } else if constexpr (std::derived_from<Type, engine::Component>) {
            return {unowned, &Instance().AddIfNotExist<Type>()};
        } else if constexpr (std::derived_from<Type, TSingleton<Type>>) {
            return {unowned, &Type::Instance()};
        } else {
            return std::make_shared<Type>();
        }
    }

    void OnApplicationQuit() override;

private:
    template <class T>
    using Factory = std::shared_ptr<T> (*)();

    static void Register(Factory<ITEssential> essential);
    static void Register(Factory<ITInit> participant);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void SetStopped(bool stopped);

    bool _gameStop = false;
};

} // namespace publisher
