/*
 * Forks a child that runs the given work and sends lines to the parent through a pipe. The child
 * never returns from the constructor; the parent reads until the pipe closes and then collects the
 * exit status. Collecting it sets the process id to zero, which tells the destructor that nothing
 * is left to kill.
 */
#include "reliability/child_run.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soak {
namespace {

constexpr unsigned kHangSeconds = 100;

[[noreturn]] void RunAsChild(const std::function<void(const ChildRun::Say&)>& work, int pipe) {
    // Ends a hung child with a signal, so its status is not zero.
    alarm(kHangSeconds);
    EXPECT_NO_THROW(work([pipe](const std::string& line) { dprintf(pipe, "%s\n", line.c_str()); }));
    std::fflush(nullptr);
    // Skips destructors and exit handlers inherited from the parent, which is why the output is
    // flushed by hand first.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

} // namespace

ChildRun::ChildRun(const std::function<void(const Say&)>& work) {
    std::array<int, 2> ends{};
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    _id = pipe(ends.data()) == 0 ? fork() : -1;
    if (_id < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a child process");
    }
    if (_id == 0) {
        close(ends[0]);
        RunAsChild(work, ends[1]);
    }
    // While the parent held this end open, reading would never reach the end of the pipe.
    close(ends[1]);
    _lines = fdopen(ends[0], "r");
}

ChildRun::~ChildRun() {
    if (_id != 0) {
        Kill();
    }
    std::fclose(_lines);
}

std::optional<std::string> ChildRun::ReadLine() {
    std::string line;
    for (int next = std::fgetc(_lines); next != '\n'; next = std::fgetc(_lines)) {
        if (next == EOF) {
            // A last line without its line break, as a kill can leave it, is dropped.
            return std::nullopt;
        }
        line += static_cast<char>(next);
    }
    return line;
}

bool ChildRun::Succeeds() {
    return AwaitStatus() == 0;
}

bool ChildRun::Kill() {
    kill(_id, SIGKILL);
    const int status = AwaitStatus();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildRun::AwaitStatus() {
    int status = -1;
    waitpid(std::exchange(_id, 0), &status, 0);
    return status;
}

} // namespace soak
