/*
 * Answers questions about the computer from environment variables, system calls and a helper
 * program, and drives vibration through SDL. An address goes through `SchemeOf`, then
 * `HasHandler`, and reaches SDL only when both succeed. Vibration needs `InitVibration` first;
 * until then `VibratePop` does nothing. The identifier is the one value guarded by a mutex.
 */
#include "engine/platform/desktop_device.h"

#include <array>
#include <climits>
#include <cstdlib>

#include <SDL.h>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/platform/file_descriptor.h"

namespace engine {
namespace {

constexpr std::string_view kIdentifierKey = "DeviceId";

/// The scheme of an address, or nothing when it has none. An address with a scheme cannot pass for an option
/// or a file name when it is handed to another program.
std::string SchemeOf(const std::string& url) {
    const std::size_t end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return end != std::string::npos && url[end] == ':' ? url.substr(0, end) : std::string();
}

/// Asks the desktop whether a program is registered for the scheme. The opener itself runs detached, and
/// cannot report that there is none.
bool HasHandler(const std::string& scheme) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return false;
    }
    const FileDescriptor output(ends[0]);
    pid_t child = 0;
    {
        // This scope closes the parent's copy of the write end before reading starts. While that
        // copy stayed open, `ReadAll` would never see the end of the pipe.
        const FileDescriptor childOutput(ends[1]);
        std::array<std::string, 4> words{"xdg-mime", "query", "default", "x-scheme-handler/" + scheme};
        const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(),
                                             words[3].data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The duplicate on standard output does not inherit close-on-exec, so it survives into the
        // child while both original pipe ends close there.
        posix_spawn_file_actions_adddup2(&actions, childOutput.Number(), STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            return false;
        }
    }
    // Reading comes before waiting, because a child that fills the pipe cannot exit until someone
    // empties it. A failed read counts as no handler.
    const std::string handler = output.ReadAll().value_or("");
    // Reaps the child so that no zombie stays behind. Its exit status is ignored, as the answer
    // rests on the printed text alone.
    waitpid(child, nullptr, 0);
    return handler.find(".desktop") != std::string::npos;
}

} // namespace

// Owns the haptic subsystem and its first device. Each step depends on the one before, so a
// missing subsystem, device or rumble support leaves `_canRumble` false and turns `Pop` into a
// no-op.
class DesktopDevice::Motor {
public:
    Motor() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (_started && SDL_NumHaptics() > 0) {
            _haptic = SDL_HapticOpen(0);
            _canRumble = _haptic != nullptr && SDL_HapticRumbleInit(_haptic) == 0;
        }
    }

    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    ~Motor() {
        // The device has to be closed while its subsystem is still running.
        if (_haptic != nullptr) {
            SDL_HapticClose(_haptic);
        }
        if (_started) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    void Pop() {
        constexpr float kStrength = 0.6F;
        if (_canRumble) {
            SDL_HapticRumblePlay(_haptic, kStrength, kPopDuration.count());
        }
    }

private:
    bool _started;
    SDL_Haptic* _haptic = nullptr;
    bool _canRumble = false;
};

// Both are defined here, where `Motor` is complete, since `unique_ptr` cannot delete a type that
// is only declared.
DesktopDevice::DesktopDevice() = default;
DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::LocaleName() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty wins. With LANGUAGE empty and LANG
        // "de_DE.UTF-8", the answer is "de_DE.UTF-8", encoding included.
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            // LANGUAGE is a list, the favourite first.
            const std::string_view locales = value;
            return std::string(locales.substr(0, locales.find(':')));
        }
    }
    return "C";
}

std::string DesktopDevice::Name() const {
    // The extra byte stays zero, so the name is terminated even if it fills the whole length
    // passed below.
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), HOST_NAME_MAX) == 0 ? name.data() : "desktop";
}

std::string DesktopDevice::UniqueIdentifier() const {
    // Makes the check and the store one step; otherwise two threads could each find no identifier
    // and return different ones.
    const std::scoped_lock lock(_identifierMutex);
    Preferences& preferences = PlainPreferences::Instance();
    if (preferences.GetString(kIdentifierKey).empty()) {
        preferences.SetString(kIdentifierKey, to_string(boost::uuids::random_generator()()));
    }
    return preferences.GetString(kIdentifierKey);
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // An interface can have no address at all, hence the null check. Loopback is left out
        // because it runs even on a computer with no network.
        const bool hasAddress = entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET ||
                                                               entry->ifa_addr->sa_family == AF_INET6);
        if (hasAddress && (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0) {
            return true;
        }
    }
    return false;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (scheme.empty() || !HasHandler(scheme) || SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("Nothing on this computer opens the address \"{}\"", url);
    }
}

void DesktopDevice::InitVibration() {
    if (!_motor) {
        _motor = std::make_unique<Motor>();
    }
}

void DesktopDevice::VibratePop() {
    if (_motor) {
        _motor->Pop();
    }
}

} // namespace engine
