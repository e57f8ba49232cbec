#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace soak {

/// One run of the game, in a forked process, since a process holds one game in its life. Its test failures
/// are printed as usual. Start it while this process has no other thread.
class ChildRun {
public:
    /// Sends the parent a line.
    using Say = std::function<void(const std::string&)>;

    explicit ChildRun(const std::function<void(const Say&)>& work);
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;
    ~ChildRun();

    /// Waits for the child's next line; none once it has ended.
    std::optional<std::string> ReadLine();

    /// Waits for the end, and answers whether it came in time, with no crash, exception or failed test.
    bool Succeeds();

    /// Sends SIGKILL, and answers whether that is what ended the child.
    bool Kill();

private:
    int AwaitStatus();

    pid_t _id = 0;
    std::FILE* _lines = nullptr;
};

} // namespace soak
