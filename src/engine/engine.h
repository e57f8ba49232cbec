#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/base/clock.h"
#include "engine/io/asset_source.h"
#include "engine/io/device.h"
#include "engine/io/file_system.h"
#include "engine/io/http_client.h"
#include "engine/platform/application.h"
#include "engine/render/display.h"

namespace engine {

/// Everything the engine takes from the outside world: the real things in the program, fakes in a test.
struct Host {
    ApplicationInfo application;
    std::uint32_t randomSeed = 0;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<AssetSource> assets;
    std::unique_ptr<Display> display; ///< None runs the game without drawing.
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Device> device;
    std::unique_ptr<AudioOutput> audio;
};

/// Owns and installs the engine's facilities, and runs frames on the thread that created it.
/// There is one at a time.
class Engine {
public:
    /// How long a last log may take to reach its server after `Quit`.
    static constexpr std::chrono::seconds kRequestGraceAtQuit{2};

    /// Throws when the data folder cannot be used, or another instance of the program is using it.
    explicit Engine(Host host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Quits, if that has not happened yet, and destroys every object.
    ~Engine();

    /// Throws only when a scene cannot be built, after which there is nothing left to run.
    void RunFrame();

    /// Tells every component that the application quits, once, saves the preferences, and gives web requests
    /// a last moment before it cancels them. The objects stay until the destructor, so that the owner can
    /// stop its own threads in between.
    void Quit();

private:
    struct Facilities;

    void AnnounceApplicationChanges();

    std::unique_ptr<Facilities> _facilities;
    bool _paused = false;
    bool _focused = true;
    bool _hasQuit = false;
};

} // namespace engine
