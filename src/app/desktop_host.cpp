/*
 * Fills an `engine::Host` with the parts that tie the engine to a desktop machine. The parts are
 * newly made for each host and handed over with it, while the window stays the caller's and only
 * creates the display.
 */
#include "app/desktop_host.h"

#include <random>

#include "engine/platform/curl_http_client.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/disk_file_system.h"
#include "engine/platform/sdl_audio_output.h"
#include "engine/platform/system_clock.h"

namespace app {

// Callers get a bare pointer, so the macro must stand for text that lasts, such as a literal.
const char* Version() {
    return UNFASTEN_VERSION;
}

engine::Host DesktopHost(engine::Window& window, const std::filesystem::path& assets,
                         const std::filesystem::path& dataFolder) {
    engine::Host host;
    host.application = {"games.unfasten.Unfasten", kProductName, Version(), dataFolder};
    host.randomSeed = std::random_device()();
    host.clock = std::make_unique<engine::SystemClock>();
    host.assets = std::make_unique<engine::AssetFolder>(assets);
    host.display = window.CreateDisplay();
    host.files = std::make_unique<engine::DiskFileSystem>();
    host.http = std::make_unique<engine::CurlHttpClient>();
    host.device = std::make_unique<engine::DesktopDevice>();
    host.audio = engine::OpenAudioOutput();
    return host;
}

} // namespace app
