#include "engine/engine.h"

#include "engine/base/random.h"
#include "engine/io/resources.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

/// In order of creation: each may use those above it, to the end of its destructor.
struct Engine::Facilities {
    explicit Facilities(Host& host)
        : application(std::make_unique<Application>(std::move(host.application))),
          clock(std::move(host.clock)),
          random(std::make_unique<Random>(host.randomSeed)),
          resources(std::make_unique<Resources>(std::move(host.assets))) {}

    Installed<Application> application;
    Installed<Clock> clock;
    Installed<Random> random;

    Installed<Resources> resources;
    Installed<Screen> screen;
    Installed<Input> input;

    Installed<MainThread> mainThread;
    Installed<Time> time;

    Installed<SceneManager> scenes;
    Installed<World> world;
    Installed<RoutineScheduler> routines;
};

Engine::Engine(Host host) : _facilities(std::make_unique<Facilities>(host)) {}

Engine::~Engine() {
    Quit();
    _facilities->world->Clear();
}

void Engine::RunFrame() {
    Facilities& the = *_facilities;

    the.time->BeginFrame(the.clock->Elapsed(), the.application->IsPaused());
    AnnounceApplicationChanges();
    the.input->BeginFrame();

    the.mainThread->RunPosted();
    the.scenes->ActivatePending();
    the.world->RunStarts();

    while (the.time->TakeFixedStep()) {
        the.world->RunFixedUpdates();
    }

    the.world->RunUpdates();
    the.routines->ResumeDue();

    the.routines->EndFrame();
    the.world->FinishDestruction();
}

void Engine::Quit() {
    if (!std::exchange(_hasQuit, true)) {
        _facilities->world->Broadcast(&Component::OnApplicationQuit);
    }
}

void Engine::AnnounceApplicationChanges() {
    const Application& application = *_facilities->application;
    if (_focused != application.Focused()) {
        _focused = !_focused;
        _facilities->world->Broadcast(&Component::OnApplicationFocus, _focused);
    }
    if (_paused != application.IsPaused()) {
        _paused = !_paused;
        _facilities->world->Broadcast(&Component::OnApplicationPause, _paused);
    }
}

} // namespace engine
