#include "support/child_process.h"

#include <csignal>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/disk_file_system.h"

namespace support {
namespace {

constexpr const char* kOutputFile = "output.txt";
constexpr int kSignalStatus = 128;

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    environment.push_back("HOME=" + Home().string());
    for (const std::string name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS", "UBSAN_OPTIONS",
                                   "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) {
        if (const char* value = std::getenv(name.c_str())) {
            environment.push_back(name + '=' + value);
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, Home().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kOutputFile, O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    // A shell has its background jobs ignore SIGINT, which the child would inherit.
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawnp(&_id, command.at(0).c_str(), &actions, &attributes,
                                   Pointers(command).data(), Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    if (_id != 0) {
        kill(_id, signal);
    }
}

int ChildProcess::Wait(std::chrono::seconds limit) {
    if (_id != 0 && !Eventually([&] { return waitpid(_id, &_status, WNOHANG) != 0; }, limit)) {
        Signal(SIGKILL);
        waitpid(_id, &_status, 0);
    }
    _id = 0;
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : kSignalStatus + WTERMSIG(_status);
}

std::string ChildProcess::Output() const {
    return engine::DiskFileSystem().Read(Home() / kOutputFile).value_or("");
}

} // namespace support
