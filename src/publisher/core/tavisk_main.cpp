/*
 * Drives the SDK's life from the engine's callbacks. `Init` starts `StartUp` as a routine that
 * creates the essentials and then runs the participants one after another. `Update` runs the work
 * queued by other threads before it raises the frame event, and the pause, focus and quit
 * callbacks all meet in `SetStopped`. What these share lives in `HostState` and not in the
 * component, so that it can be reached without the scene. Types must be registered before the
 * start-up gets to their list.
 */
#include "publisher/core/tavisk_main.h"

#include <atomic>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "publisher/core/sequence.h"
#include "publisher/core/t_queue.h"

namespace publisher {
namespace {

constexpr const char* kHostName = "Tavisk";

/// Apart from the component, so that other threads never touch the scene.
struct HostState : TSingleton<HostState> {
    engine::Ref<TaviskMain> host;
    std::vector<std::shared_ptr<ITEssential> (*)()> essentialTypes;
    std::vector<std::shared_ptr<ITInit> (*)()> participantTypes;
    std::vector<std::shared_ptr<ITEssential>> essentials;

    // Atomic because other threads ask for these values while the main thread changes them.
    std::atomic<ExecState> initState = ExecState::NotStarted;
    std::atomic<std::thread::id> mainThreadId;
    std::atomic<bool> applicationRunning = false;
    TQueue<engine::Action> nextFrameWork;

    engine::Event<> onInitComplete;
    engine::Event<> onGameStop;
    engine::Event<> onGameStopHandled;
    engine::Event<> onGameContinue;
    engine::Event<> onUpdate;
};

HostState& State() {
    return HostState::Instance();
}

void RaiseGuarded(const engine::Event<>& event) {
    // The answered failure is dropped on purpose: a failing handler must not keep the steps after
    // the raise from running.
    Attempt([&] { event.Raise(); });
}

/// A failure here is a file that could not be written, which is worth a line in the log.
void TellEssentials(void (ITEssential::*news)()) {
    for (const auto& essential : State().essentials) {
        // Guarded one by one, so that one essential's failure does not keep the news from the
        // others.
        engine::RunGuarded([&] { std::invoke(news, *essential); });
    }
}

Steps CreateEssentials() {
    // A failed start-up can be begun again, and essentials left over from it would be told of each
    // stop twice.
    State().essentials.clear();
    for (const auto create : State().essentialTypes) {
        State().essentials.push_back(create());
        // Gives way after each essential, so that they are not all created in one go.
        co_yield {};
    }
}

Steps RunParticipants() {
    for (const auto create : State().participantTypes) {
        const std::shared_ptr<ITInit> participant = create();
        // `participant` lives in this coroutine's frame, which keeps the object alive while its
        // own steps run. The next one is created only after these have ended.
        co_yield participant->Init();
    }
}

/// At the start-up and at every app event, so that a main-thread action follows the thread that runs the
/// frames.
void RecordMainThread() {
    State().mainThreadId = std::this_thread::get_id();
}

Steps StartUp() {
    RecordMainThread();
    State().initState = ExecState::Processing;
    co_yield CreateEssentials();
    co_yield RunParticipants();
    // Set before the raise, so that a handler already finds `InitComplete` true.
    State().initState = ExecState::Succeed;
    State().onInitComplete.Raise();
}

} // namespace

TaviskMain& TaviskMain::Instance() {
    engine::Ref<TaviskMain>& host = State().host;
    if (!host) {
        engine::World& world = engine::World::Instance();
        // The object may already exist, with or without the component, so both are looked for
        // before either is made.
        engine::GameObject* found = world.Find(kHostName);
        engine::GameObject& object = found != nullptr ? *found : world.Create(kHostName);
        host = object.FindComponent<TaviskMain>();
        if (!host) {
            host = object.AddComponent<TaviskMain>();
        }
        host->SetEnabled(true);
        engine::World::KeepAcrossScenes(object);
    }
    return *host;
}

void TaviskMain::Init() {
    if (ExecStates::CanStart(InitState())) {
        // A failed step leads here, and the state `Failed` allows a later `Init` to start over.
        const auto dropOut = [](const std::exception_ptr&) { State().initState = ExecState::Failed; };
        Instance().StartRoutine(Sequence::RunEachFrame(std::make_shared<SequenceWrap>(StartUp(), dropOut)));
    }
}

void TaviskMain::Register(Factory<ITEssential> essential) {
    State().essentialTypes.push_back(essential);
}

void TaviskMain::Register(Factory<ITInit> participant) {
    State().participantTypes.push_back(participant);
}

ExecState TaviskMain::InitState() {
    return State().initState;
}

std::optional<std::thread::id> TaviskMain::MainThreadId() {
    const std::thread::id id = State().mainThreadId;
    // A default-made id belongs to no thread, so it can stand for "not recorded yet".
    return id == std::thread::id() ? std::nullopt : std::optional(id);
}

bool TaviskMain::ApplicationRunning() {
    return State().applicationRunning;
}

engine::Event<>& TaviskMain::OnInitComplete() {
    return State().onInitComplete;
}

engine::Event<>& TaviskMain::OnGameStop() {
    return State().onGameStop;
}

engine::Event<>& TaviskMain::OnGameStopHandled() {
    return State().onGameStopHandled;
}

engine::Event<>& TaviskMain::OnGameContinue() {
    return State().onGameContinue;
}

engine::Event<>& TaviskMain::OnUpdate() {
    return State().onUpdate;
}

void TaviskMain::RunNextFrame(engine::Action work) {
    State().nextFrameWork.Enqueue(std::move(work));
}

void TaviskMain::Awake() {
    State().applicationRunning = true;
}

void TaviskMain::Update() {
    HostState& state = State();
    // `Clear` empties the queue in one step and releases its lock before the first action runs. An
    // action may therefore queue more work, which waits for the next frame.
    for (const engine::Action& work : state.nextFrameWork.Clear()) {
        // A failure ends only its own action; the rest of the batch still runs.
        Attempt(work);
    }
    RaiseGuarded(state.onUpdate);
}

void TaviskMain::OnApplicationPause(bool paused) {
    RecordMainThread();
    SetStopped(paused);
}

void TaviskMain::OnApplicationFocus(bool focused) {
    RecordMainThread();
    SetStopped(!focused);
}

void TaviskMain::OnApplicationQuit() {
    RecordMainThread();
    // Cleared before the stop is announced, so that handlers can tell a quit from a pause.
    State().applicationRunning = false;
    SetStopped(true);
}

void TaviskMain::SetStopped(bool stopped) {
    // Lets only a change through. When a pause is followed by a loss of focus, both ask for true:
    // the first finds false and goes on, the second finds true and returns. A quit while paused
    // likewise raises no second stop.
    if (std::exchange(_gameStop, stopped) == stopped) {
        return;
    }
    if (stopped) {
        RaiseGuarded(OnGameStop());
        RaiseGuarded(OnGameStopHandled());
        // Last, because `TData` writes its file in `OnPostStop`: what the handlers above have put
        // into the store is then included.
        TellEssentials(&ITEssential::OnPostStop);
    } else {
        // The mirror image of the stop: the essentials are told before the game's handlers run.
        TellEssentials(&ITEssential::OnPreContinue);
        RaiseGuarded(OnGameContinue());
    }
}

} // namespace publisher
