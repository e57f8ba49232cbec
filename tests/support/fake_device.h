/*
 * Serves device queries straight from public fields and records device actions in others. The
 * fields are read at each call, so a test may change an answer midway, for instance to drop the
 * network.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/device.h"

namespace support {

/// A device whose answers a test sets, and whose actions it reads back.
class FakeDevice final : public engine::Device {
public:
    std::string localeName = "en_US.UTF-8";
    std::string name = "Test Device";
    std::string uniqueIdentifier = "Test-Device-Id";
    bool networkReachable = true;

    std::vector<std::string> openedUrls;
    bool vibrationReady = false;
    // Counts only the pops asked for once `InitVibration` has run; one pop before it and two after
    // it give 2.
    int vibrations = 0;

    std::string LocaleName() const override { return localeName; }
    std::string Name() const override { return name; }
    std::string UniqueIdentifier() const override { return uniqueIdentifier; }
    bool IsNetworkReachable() const override { return networkReachable; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void InitVibration() override { vibrationReady = true; }
    void VibratePop() override { vibrations += vibrationReady ? 1 : 0; }
};

} // namespace support
