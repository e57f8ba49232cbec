#pragma once

#include <memory>
#include <mutex>

#include "engine/io/device.h"

namespace engine {

/// A Linux desktop. It vibrates through the first force-feedback device, such as a game pad.
class DesktopDevice final : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    std::string LocaleName() const override;
    std::string Name() const override;

    /// Made on first use and kept in the plain preferences.
    std::string UniqueIdentifier() const override;

    bool IsNetworkReachable() const override;
    void OpenUrl(const std::string& url) override;
    void InitVibration() override;
    void VibratePop() override;

private:
    class Motor;

    mutable std::mutex _identifierMutex;
    std::unique_ptr<Motor> _motor;
};

} // namespace engine
