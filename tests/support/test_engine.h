#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/base/seconds.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/fake_assets.h"
#include "support/fake_audio_output.h"
#include "support/fake_clock.h"
#include "support/fake_device.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/memory_file_system.h"

namespace support {

/// The real engine in a fake outside world: no window, and time that passes only as frames are run.
/// Its members are public so that a test fixture can simply derive from it.
class TestEngine {
public:
    static constexpr std::chrono::nanoseconds kFrame{16'666'667};

    /// To start on the files of an earlier run, pass their `Share` or `Copy`.
    explicit TestEngine(std::uint32_t randomSeed = 1,
                        std::unique_ptr<MemoryFileSystem> storedFiles = std::make_unique<MemoryFileSystem>(),
                        std::unique_ptr<engine::Display> display = nullptr);

    void RunFrames(int count = 1);

    /// Runs the frames that `duration` of real time holds.
    void RunFor(engine::Seconds duration);

    /// Runs frames until `done` holds or `limit` has passed, and answers whether it holds.
    bool RunUntil(const std::function<bool()>& done, engine::Seconds limit = std::chrono::seconds(30));

    /// As `RunUntil`, for something that another thread brings about: it gives that thread real time between
    /// frames, and `limit` is real time too.
    bool AwaitThreads(const std::function<bool()>& done, engine::Seconds limit = std::chrono::seconds(60));

    /// Puts a finger down on a world point, as the main camera sees it, and lifts it again: two frames.
    void Tap(glm::vec2 worldPoint, int fingerId = 0);

    /// A new root object with one component.
    template <class T, class... Args>
    static T& Spawn(Args&&... args) {
        return engine::World::Instance().Create("Test").AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    template <class T>
    T& Provide(auto& slot) {
        auto fake = std::make_unique<T>();
        T& provided = *fake;
        slot = std::move(fake);
        return provided;
    }

    engine::Host _host;

public:
    LogCapture log;
    FakeClock& clock = Provide<FakeClock>(_host.clock);
    FakeAssets& assets = Provide<FakeAssets>(_host.assets);
    MemoryFileSystem& files = static_cast<MemoryFileSystem&>(*_host.files);
    FakeHttpClient& http = Provide<FakeHttpClient>(_host.http);
    FakeDevice& device = Provide<FakeDevice>(_host.device);
    FakeAudioOutput& audio = Provide<FakeAudioOutput>(_host.audio);
    engine::Engine core{std::move(_host)};
};

} // namespace support
