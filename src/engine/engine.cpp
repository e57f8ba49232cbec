/*
 * Builds the engine's facilities from the host, drives one frame at a time, and shuts everything
 * down. Each frame runs in a fixed order: time and input, posted work and scene changes, fixed
 * physics steps, updates, drawing, then the end-of-frame work. The facilities are built in the
 * order they are declared and destroyed in reverse, so moving a member changes what its neighbours
 * may rely on. Quitting is separate from destruction and happens at most once.
 */
#include "engine/engine.h"

#include "engine/animation/tween_runner.h"
#include "engine/base/random.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/fonts.h"
#include "engine/render/renderer.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// Two instances on one data folder would overwrite each other's progress.
std::unique_ptr<FileSystem> ClaimDataFolder(std::unique_ptr<FileSystem> files, const ApplicationInfo& info) {
    files->CreateFolders(info.dataFolder);
    // The folder is created first so that there is something to lock. The lock is taken before the
    // preferences are constructed, as they are declared after `files`.
    if (!files->TryLockFolder(info.dataFolder)) {
        throw std::runtime_error(fmt::format("{} is already running with the data folder {}",
                                             info.productName, info.dataFolder.string()));
    }
    return files;
}

} // namespace

/// In order of creation: each may use those above it, to the end of its destructor.
struct Engine::Facilities {
    // Empties the host as it goes. `host.application` has been moved from by the time later
    // members need the data folder, so they read it from the installed application, which must
    // stay declared first.
    explicit Facilities(Host& host)
        : application(std::make_unique<Application>(std::move(host.application))),
          clock(std::move(host.clock)),
          random(std::make_unique<Random>(host.randomSeed)),
          files(ClaimDataFolder(std::move(host.files), application->Info())),
          plainPreferences(std::make_unique<PlainPreferences>(application->Info().dataFolder)),
          obscuredPreferences(std::make_unique<ObscuredPreferences>(application->Info().dataFolder)),
          http(std::move(host.http)),
          device(std::move(host.device)),
          audio(std::move(host.audio)),
          resources(std::make_unique<Resources>(std::move(host.assets))),
          renderer(std::make_unique<Renderer>(std::move(host.display))) {}

    Installed<Application> application;
    Installed<Clock> clock;
    Installed<Random> random;

    Installed<FileSystem> files;
    Installed<PlainPreferences> plainPreferences;
    Installed<ObscuredPreferences> obscuredPreferences;
    Installed<HttpClient> http;
    Installed<Device> device;
    Installed<AudioOutput> audio;

    Installed<Resources> resources;
    Installed<Screen> screen;
    Installed<Input> input;
    Installed<Fonts> fonts;
    Installed<Renderer> renderer;
    Installed<PointerRouter> pointer;

    Installed<MainThread> mainThread;
    Installed<Time> time;
    Installed<Physics> physics;

    Installed<SceneManager> scenes;
    Installed<World> world;
    Installed<RoutineScheduler> routines;
    Installed<TweenRunner> tweens;
};

Engine::Engine(Host host) : _facilities(std::make_unique<Facilities>(host)) {}

// The world is cleared while every facility is still installed, so components can reach them as
// they are destroyed. Left to the members' own destruction, the tweens and routines would go
// before the world.
Engine::~Engine() {
    Quit();
    _facilities->world->Clear();
}

void Engine::RunFrame() {
    Facilities& the = *_facilities;

    // Time comes first, so that whatever runs later in the frame, the announcements included, sees
    // this frame's time.
    the.time->BeginFrame(the.clock->Elapsed(), the.application->IsPaused());
    AnnounceApplicationChanges();
    the.input->BeginFrame();
    the.pointer->Route();

    the.mainThread->RunPosted();
    the.scenes->ActivatePending();
    the.world->RunStarts();

    // Runs as many fixed steps as the time has ready, possibly none. In each, components act
    // before the physics moves, so what they change takes effect in the same step.
    while (the.time->TakeFixedStep()) {
        the.world->RunFixedUpdates();
        the.physics->Step();
    }
    // Passes on the part of a step left over after the loop, as the frame rarely falls exactly on
    // a step.
    the.physics->Present(the.time->FixedStepFraction());

    the.world->RunUpdates();
    the.routines->ResumeDue();
    the.tweens->Update();

    if (the.renderer->CollectFrame()) {
        // Showing a frame takes a while, and a new level's bodies can have their shapes made meanwhile.
        the.physics->BeginPreparing();
        the.renderer->ShowFrame();
        // Pairs with `BeginPreparing`, and brings the preparation to an end before the
        // end-of-frame work. When no frame is collected, both are skipped.
        the.physics->FinishPreparing();
    }

    the.routines->EndFrame();
    the.world->FinishDestruction();

    // Comes last, so that preferences changed by any earlier step of the frame are already in.
    the.plainPreferences->EndFrame();
    the.obscuredPreferences->EndFrame();
}

void Engine::Quit() {
    // The flag is set before anything else runs, so a handler that calls `Quit` again, or the
    // destructor's later call, does nothing.
    if (!std::exchange(_hasQuit, true)) {
        _facilities->world->Broadcast(&Component::OnApplicationQuit);
        _facilities->http->CancelAll(kRequestGraceAtQuit);
        // Saved after the broadcast, so that what components write in `OnApplicationQuit` is kept.
        _facilities->plainPreferences->Save();
        _facilities->obscuredPreferences->Save();
    }
}

// Compares the application's state with what was last announced. A change that is undone between
// two frames is not announced, and when both states change, focus is announced before pause.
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
