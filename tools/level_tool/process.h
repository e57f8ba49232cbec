#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include <sys/types.h>

// A process holds one game in its life, so the tool plays every game in a child process.

namespace level_tool {

/// One end of a connection between processes, carrying plain values.
class Channel {
public:
    explicit Channel(int socket) : _socket(socket) {}

    template <class T>
    void Send(const T& value) const {
        static_assert(std::is_trivially_copyable_v<T>);
        Write(&value, sizeof value);
    }

    /// Throws when the other end has gone.
    template <class T>
    T Receive() const {
        T value{};
        Read(&value, sizeof value);
        return value;
    }

private:
    void Write(const void* data, std::size_t size) const;
    void Read(void* data, std::size_t size) const;

    int _socket;
};

/// A forked copy of this process that runs one function.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void(Channel)>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Hangs up and waits for the child to end.
    ~ChildProcess();

    Channel Connection() const { return Channel(_socket); }

private:
    int _socket = -1;
    pid_t _id = 0;
};

/// Forks. Answers true in the copy; in the original it answers false once the copy has called `EndCopy`.
/// If the copy ends in any other way, the original ends too.
bool ContinueInCopy();
[[noreturn]] void EndCopy();

/// Runs `work` in a child process and returns its result.
template <class Work>
auto InChildProcess(Work work) {
    const ChildProcess child([&](Channel channel) { channel.Send(work()); });
    return child.Connection().Receive<decltype(work())>();
}

} // namespace level_tool
