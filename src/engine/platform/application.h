#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/facility.h"
#include "engine/base/latch.h"

namespace engine {

enum class Platform { Desktop, Android, Ios };

struct ApplicationInfo {
    std::string identifier; ///< In reverse-domain form.
    std::string productName;
    std::string version;
    std::filesystem::path dataFolder; ///< Where everything that outlives a run is stored.
    Platform platform = Platform::Desktop;
};

/// The program as the system sees it. Components hear of a change of pause or focus at the start of the next
/// frame. Main thread only, except where a member says otherwise.
class Application : public Facility<Application> {
public:
    explicit Application(ApplicationInfo info) : _info(std::move(info)) {}

    /// Safe on any thread.
    const ApplicationInfo& Info() const { return _info; }

    /// Frames a second that the window loop aims at.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Pauses the application until the hold is released. Frames go on, but game time stands still.
    [[nodiscard]] Hold HoldPaused() { return _pause.Acquire(); }
    bool IsPaused() const { return _pause.IsHeld(); }

    bool Focused() const { return _focused; }
    void SetFocused(bool focused) { _focused = focused; }

    /// Asks the window loop to end after this frame. Safe on any thread.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

private:
    ApplicationInfo _info;
    int _targetFrameRate = 60;
    Latch _pause;
    bool _focused = true;
    std::atomic<bool> _quitRequested = false;
};

} // namespace engine
