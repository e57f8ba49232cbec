/*
 * Forks copies of the process and ties each child to its parent by a socket pair. Values cross it
 * as raw bytes, and a lost peer shows up as a short transfer, which becomes an exception.
 */
#include "level_tool/process.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace level_tool {
namespace {

// A type of its own, so that a child whose parent hung up can end without printing an error.
struct HungUp : std::runtime_error {
    HungUp() : std::runtime_error("A game ended unexpectedly") {}
};

pid_t Fork() {
    // Or the child would print what is buffered once more.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    }
    return id;
}

} // namespace

void Channel::Write(const void* data, std::size_t size) const {
    // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE and kill the process
    // before the result could be tested.
    if (send(_socket, data, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) {
        throw HungUp();
    }
}

void Channel::Read(void* data, std::size_t size) const {
    if (recv(_socket, data, size, MSG_WAITALL) != static_cast<ssize_t>(size)) {
        throw HungUp();
    }
}

ChildProcess::ChildProcess(const std::function<void(Channel)>& work) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot connect to a process");
    }
    _id = Fork();
    if (_id != 0) {
        _socket = ends[0];
        close(ends[1]);
        return;
    }
    // From here on only the child runs. It must leave through `_Exit`, or it would return into the
    // caller's code as a second parent.
    close(ends[0]);
    try {
        work(Channel(ends[1]));
    } catch (const HungUp&) {
        std::_Exit(EXIT_FAILURE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
    EndCopy();
}

ChildProcess::~ChildProcess() {
    // Closing would not do: children started later hold this socket too.
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
    waitpid(_id, nullptr, 0);
}

bool ContinueInCopy() {
    const pid_t id = Fork();
    if (id == 0) {
        return true;
    }
    int status = 0;
    // A status of zero means a normal exit with code 0; a signal or another code ends this process
    // as well.
    if (waitpid(id, &status, 0) != id || status != 0) {
        std::_Exit(EXIT_FAILURE);
    }
    return false;
}

void EndCopy() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace level_tool
