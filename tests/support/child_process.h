#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace support {

/// Polls in real time until `done` holds or `limit` has passed, and answers whether it holds.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60));

/// Another program, whose output goes to a file of its own. It does not outlive this object.
class ChildProcess {
public:
    /// Where it runs, and what of this process's environment it gets.
    enum class Surroundings {
        /// An empty folder that is also its HOME; only PATH, the sanitizers' options and SDL's choice of
        /// renderer.
        Apart,
        /// This process's working folder and its whole environment.
        Alike,
    };

    /// `environment` adds "NAME=value" entries, which win over those it gets from this process.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {},
                          Surroundings surroundings = Surroundings::Apart);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;

    /// The exit status, or 128 plus the signal that ended it. One that does not end within `limit` is
    /// killed.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(60));

    /// The status as `Wait` gives it, or none if it is still running after `limit`.
    std::optional<int> WaitFor(std::chrono::seconds limit);

    /// What it has written so far, to either stream.
    std::string Output() const;

    /// Its HOME when it runs apart, and the folder of its output in any case.
    const std::filesystem::path& Home() const { return _home.Path(); }

private:
    bool EndsWithin(std::chrono::seconds limit) const;
    int Reap();

    TempFolder _home;
    pid_t _id = 0;    ///< 0 once it has ended.
    int _ending = -1; ///< Readable once it has ended.
    int _status = 0;
};

} // namespace support
