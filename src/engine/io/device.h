#pragma once

#include <chrono>
#include <string>

#include "engine/base/facility.h"
#include "engine/io/system_language.h"

namespace engine {

/// The machine that the game runs on. The questions are safe on any thread; the actions are for the main
/// thread.
class Device : public Facility<Device> {
public:
    /// The length of the one vibration that there is.
    static constexpr std::chrono::milliseconds kPopDuration{50};

    virtual ~Device() = default;

    /// The user's locale as the system names it, such as "pt_BR.UTF-8".
    virtual std::string LocaleName() const = 0;

    SystemLanguage Language() const { return LanguageOfLocale(LocaleName()); }

    virtual std::string Name() const = 0;

    /// Identifies this install. It is random, and says nothing of the hardware.
    virtual std::string UniqueIdentifier() const = 0;

    /// Whether there is a network at all. Any given server may still be out of reach.
    virtual bool IsNetworkReachable() const = 0;

    /// Opens an address in the browser or the store. Where nothing handles it, logs one line.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Looks for something that can vibrate. Finding nothing is no error.
    virtual void InitVibration() = 0;

    /// One short vibration, where `InitVibration` found a motor.
    virtual void VibratePop() = 0;
};

} // namespace engine
