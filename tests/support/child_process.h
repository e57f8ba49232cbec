#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace support {

/// Polls in real time until `done` holds or `limit` has passed, and answers whether it holds.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60));

/// Another program, run in an empty folder that is also its HOME. It does not outlive this object.
class ChildProcess {
public:
    /// Of this process's environment it gets only PATH, the sanitizers' options and SDL's choice of renderer;
    /// `environment` adds "NAME=value" entries.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;

    /// The exit status, or 128 plus the signal that ended it. One that does not end within `limit` is
    /// killed.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(60));

    /// What it has written so far, to either stream.
    std::string Output() const;

    const std::filesystem::path& Home() const { return _home.Path(); }

private:
    TempFolder _home;
    pid_t _id = 0; ///< 0 once it has ended.
    int _status = 0;
};

} // namespace support
