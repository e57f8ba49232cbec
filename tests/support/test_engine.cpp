/*
 * Drives the engine by hand: a frame moves the fake clock on by one fixed step and then runs the
 * engine once. The other ways to let time pass all go through `RunFrames`, with a span of time
 * turned into a number of frames, except in `AwaitThreads`, which measures real time.
 */
#include "support/test_engine.h"

#include <cmath>
#include <thread>

#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace support {
namespace {

// Rounds to the nearest frame: one second over 16,666,667 ns is just under 60 and gives 60.
int FramesIn(engine::Seconds duration) {
    return static_cast<int>(std::lround(duration / TestEngine::kFrame));
}

} // namespace

// The members declared after `_host` fill its other slots, and `core` comes last because it moves
// `_host` away. `storedFiles` must not be null, as `files` refers to what it points to.
TestEngine::TestEngine(std::uint32_t randomSeed, std::unique_ptr<MemoryFileSystem> storedFiles,
                       std::unique_ptr<engine::Display> display)
    : _host{.application = {"org.example.Unfasten", "Unfasten", "1.4.0", "/data"},
            .randomSeed = randomSeed,
            .display = std::move(display),
            .files = std::move(storedFiles)} {}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(kFrame);
        core.RunFrame();
    }
}

void TestEngine::RunFor(engine::Seconds duration) {
    RunFrames(FramesIn(duration));
}

bool TestEngine::RunUntil(const std::function<bool()>& done, engine::Seconds limit) {
    // `done` is asked before the first frame and again after the last, so even a limit of zero
    // asks once.
    for (int framesLeft = FramesIn(limit); !done(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

bool TestEngine::AwaitThreads(const std::function<bool()>& done, engine::Seconds limit) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        RunFrames();
    }
    return true;
}

void TestEngine::Tap(glm::vec2 worldPoint, int fingerId) {
    const glm::vec2 position = engine::Camera::Main()->WorldToScreen(worldPoint);
    engine::Input::Instance().Report({fingerId, engine::TouchPhase::Began, position});
    engine::Input::Instance().Report({fingerId, engine::TouchPhase::Ended, position});
    RunFrames(2);
}

} // namespace support
