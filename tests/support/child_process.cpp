/*
 * Starts a program with posix_spawnp, sends its output to a file and collects its exit status. The
 * constructor also opens a pidfd, which poll can wait on with a limit, as waitpid cannot. Wait and
 * WaitFor go through EndsWithin to Reap, which takes the status, closes the pidfd and sets _id to
 * 0. From then on signals are dropped and further waits return the stored status.
 */
#include "support/child_process.h"

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/disk_file_system.h"

namespace support {
namespace {

constexpr const char* kOutputFile = "output.txt";
// Shells report a death by signal the same way: SIGKILL, 9, gives 137.
constexpr int kSignalStatus = 128;

// The result points into words, which must outlive it and stay unchanged. The null at the end is
// how posix_spawnp finds the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentApart(const std::filesystem::path& home) {
    std::vector<std::string> environment{"HOME=" + home.string()};
    for (const std::string name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS", "UBSAN_OPTIONS",
                                   "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) {
        if (const char* value = std::getenv(name.c_str())) {
            environment.push_back(name + '=' + value);
        }
    }
    return environment;
}

std::vector<std::string> WholeEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    return environment;
}

} // namespace

bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is asked at least once, even with a limit of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment,
                           Surroundings surroundings) {
    const bool apart = surroundings == Surroundings::Apart;
    const std::vector<std::string> inherited = apart ? EnvironmentApart(Home()) : WholeEnvironment();
    // getenv takes the first match, so the caller's entries come before the inherited ones: a HOME
    // given by the caller hides the one added here.
    environment.insert(environment.end(), inherited.begin(), inherited.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (apart) {
        posix_spawn_file_actions_addchdir_np(&actions, Home().c_str());
    }
    const std::filesystem::path output = Home() / kOutputFile;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    // Sharing one open file means sharing its offset, so the two streams do not write over each
    // other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    // A shell has its background jobs ignore SIGINT, which the child would inherit.
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // Without this flag the set of signals has no effect.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // The error is the return value, not errno. The pointer arrays are temporaries that live until
    // the call returns.
    const int error = posix_spawnp(&_id, command.at(0).c_str(), &actions, &attributes,
                                   Pointers(command).data(), Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
    }
    // Debian's glibc declares pidfd_open without C linkage.
    _ending = static_cast<int>(syscall(SYS_pidfd_open, _id, 0));
    if (_ending < 0) {
        // kill and waitpid may change errno. The child is ended here because a constructor that
        // throws gets no destructor call.
        const int cause = errno;
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
        throw std::system_error(cause, std::generic_category(), "Cannot watch " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    // kill with 0 would signal this process's own group.
    if (_id != 0) {
        kill(_id, signal);
    }
}

int ChildProcess::Wait(std::chrono::seconds limit) {
    if (const std::optional<int> status = WaitFor(limit)) {
        return *status;
    }
    Signal(SIGKILL);
    return Reap();
}

std::optional<int> ChildProcess::WaitFor(std::chrono::seconds limit) {
    if (!EndsWithin(limit)) {
        return std::nullopt;
    }
    return Reap();
}

bool ChildProcess::EndsWithin(std::chrono::seconds limit) const {
    if (_id == 0) {
        return true;
    }
    pollfd ending{.fd = _ending, .events = POLLIN, .revents = 0};
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
    int ready = 0;
    do {
        // A signal caught by this process also ends poll, with EINTR, and says nothing about the
        // child.
        ready = poll(&ending, 1, static_cast<int>(milliseconds));
    } while (ready < 0 && errno == EINTR);
    return ready != 0;
}

// waitpid blocks, so callers first wait for the child to end or kill it.
int ChildProcess::Reap() {
    if (_id != 0) {
        waitpid(_id, &_status, 0);
        close(_ending);
        _id = 0;
    }
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : kSignalStatus + WTERMSIG(_status);
}

std::string ChildProcess::Output() const {
    return engine::DiskFileSystem().Read(Home() / kOutputFile).value_or("");
}

} // namespace support
